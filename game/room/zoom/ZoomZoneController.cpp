/*
 * Keeps the stack of open zoom zones and everything that depends on it: camera lock, blocker,
 * tags, sorting layers, fades, the current minigame and hints that lead to a zone. Zones call Add
 * and Remove from their own Open and Close, and the last live entry counts as the top. Closing
 * several zones is a chain: each fade-out ends by scheduling a check that closes the next one or
 * opens a remembered zone. BuildTree records which trigger leads to which zone, and hint
 * navigation searches that tree for a path and follows it one step after each fade.
 */
#include "game/room/zoom/ZoomZoneController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/Constants.h"
#include "game/level/LevelManager.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/room/input/InputManager.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/room/zoom/SkipAddingZoomZoneMaterial.h"
#include "game/room/zoom/ZoomZoneClickObject.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "ZoomZoneController";
constexpr float kChainStep = 0.02f;   // between a fade-out and the next close or open
constexpr float kHintRetry = 0.2f;    // a disabled trigger on the hint path
constexpr int kMaxTreeDepth = 16;     // zones nested deeper are left out of the tree

// The callback is taken by value, so the coroutine owns it for the whole wait and the caller's
// copy may go away.
engine::Routine delayed(float seconds, std::function<void()> then) {
    co_await engine::WaitSeconds{seconds};
    then();
}

} // namespace

void ZoomZoneController::awake() {
    instance = this;
    zoomZoneAnimationFinished.clear();
    // Only an empty curve is replaced; one set in the data is kept.
    if (zoomZoneCurve.keys.empty()) zoomZoneCurve = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
    // Tops up the list without touching materials already there: with two present and a depthCount
    // of 4, indices 2 and 3 are created. Index i must match sorting layer i, as ApplyDepthLook
    // uses one depth for both.
    for (int i = static_cast<int>(materials.size()); i < depthCount; ++i)
        materials.push_back(std::make_shared<engine::Material>(LayerPrefix + std::to_string(i)));
}

void ZoomZoneController::start() {
    // At least 1, so a screen width of zero cannot cause a division by zero.
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    fourThree = static_cast<float>(engine::Screen::height()) / width > Constants::aspectForIPads;
    blocker = gameObject()->getComponent<engine::BoxCollider2D>();
    if (engine::BoxCollider2D* b = blocker.get()) b->setEnabled(false);
    if (auto* collection = gameObject()->getComponent<InteractableCollection>()) collection->GetInteractables();
    EnsureSortingLayers();
    BuildTree();
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get(); events && !craftedHooked_) {
        // The flag keeps a repeated start from subscribing twice, which would run the crafting
        // step twice for one item.
        craftedHooked_ = true;
        events->assetCrafted.add(this, &ZoomZoneController::AssetCrafted);
    }
}

void ZoomZoneController::onDestroy() {
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get()) events->assetCrafted.removeAll(this);
    // Cleared only if it still points here; another controller may have taken the place since.
    if (instance.get() == this) instance = nullptr;
}

void ZoomZoneController::Setup() {
    // The flag is normally lowered at the end of a zone's animation. One cut short would leave it
    // set, and no zone could open or close.
    moving = false;
    if (AssetBar* bar = AssetBar::instance.get()) bar->FadeBlackPanel(false);
    blocker = gameObject()->getComponent<engine::BoxCollider2D>();
    if (engine::BoxCollider2D* b = blocker.get()) b->setEnabled(false);
    if (CameraMoveController* camera = CameraMoveController::instance.get()) camera->Setup();
    closeAll = false;
    BuildTree();
}

void ZoomZoneController::EnsureSortingLayers() const {
    std::vector<std::string> names = engine::SortingLayers::names();
    bool changed = false;
    for (int i = 0; i < depthCount; ++i) {
        const std::string name = LayerPrefix + std::to_string(i);
        if (engine::SortingLayers::indexOf(name) >= 0) continue;
        // Each missing layer goes directly before "UI", so new ones line up as 0, 1, 2 and then
        // UI. If there is no "UI", find returns the end and the layer is appended.
        auto ui = std::find(names.begin(), names.end(), "UI");
        names.insert(ui, name);
        changed = true;
    }
    if (changed) engine::SortingLayers::set(names);
}

// --- the zone tree ---------------------------------------------------------------------------

namespace {

// The children of `parent`, a grouping child (one without an
// InteractableCollection, such as a loaded package's root) replaced by its
// own children.
std::vector<engine::GameObject*> expandedChildren(const engine::GameObject* parent) {
    std::vector<engine::GameObject*> out;
    if (!parent) return out;
    for (engine::GameObject* child : parent->children()) {
        if (child->getComponent<InteractableCollection>() || child->getComponent<ZoomZoneClickObject>()) {
            out.push_back(child);
            continue;
        }
        // Only one level of grouping is opened up: the inner children are taken as they are,
        // without the test above.
        for (engine::GameObject* inner : child->children()) out.push_back(inner);
    }
    return out;
}

} // namespace

std::vector<engine::GameObject*> ZoomZoneController::ZoneObjects() const {
    std::vector<engine::GameObject*> zones;
    for (engine::GameObject* child : expandedChildren(contentObj.get()))
        if (child->getComponent<ZoomZoneClickObject>()) zones.push_back(child);
    return zones;
}

// Rebuilds the tree from the current scene and empties the open list without calling Close on the
// zones. The order of the roots matters, because path searches stop at the first root that leads
// to the goal: content object, then first level holder, then Diary.
void ZoomZoneController::BuildTree() {
    goToZoomZoneHint = false;
    zoomZones.clear();
    zoomZonesLinks.clear();
    zoomZoneDestinationList.clear();
    pathIds_.clear();
    Walk(contentObj.get(), zoomZonesLinks, 0);
    if (LevelManager* levels = LevelManager::instance.get(); levels && !levels->holders.empty())
        if (AddressablesHolder* first = levels->holders.front().get())
            Walk(first->gameObject(), zoomZonesLinks, 0);
    if (Diary) zoomZonesLinks.push_back({false, Diary, {}});
    closeAll = false;
}

// Adds one link for each trigger under parent and descends into the content of the zone it opens.
// Roots have depth 0, so links are made down to depth 16. The limit also ends the recursion when
// zones lead back to each other.
void ZoomZoneController::Walk(engine::GameObject* parent, std::vector<ZoomZoneLinking>& into, int depth) {
    if (depth > kMaxTreeDepth) {
        engine::Log::error(kTag, "zoom zones nest deeper than " + std::to_string(kMaxTreeDepth) +
                                     " (a zone that holds its own trigger?); the rest is left out");
        return;
    }
    for (engine::GameObject* child : expandedChildren(parent)) {
        auto* zone = child->getComponent<ZoomZoneClickObject>();
        // Crafting zones count even without a box collider; other zones need one to be part of the
        // tree.
        if (!zone || !(child->getComponent<engine::BoxCollider2D>() || zone->craftingObject)) continue;
        ZoomZoneLinking link{false, zone, {}};
        // A trigger whose zone is not found, or has no content, still gets a link, only without
        // children.
        if (engine::GameObject* target = GetZoomZone(zone->zoomZoneId); target && target->childCount() > 0)
            Walk(target->child(0), link.zoomZones, depth + 1);
        into.push_back(std::move(link));
    }
}

// Returns the zone object, not the trigger that shares its id. The first match wins, and Diary is
// tried last because it is held separately from the content object's zones.
engine::GameObject* ZoomZoneController::GetZoomZone(const std::string& id) const {
    for (engine::GameObject* zone : ZoneObjects())
        if (zone->getComponent<ZoomZoneClickObject>()->zoomZoneId == id) return zone;
    if (const ZoomZoneClickObject* diary = Diary.get(); diary && diary->zoomZoneId == id) return diary->gameObject();
    return nullptr;
}

ZoomZoneClickObject* ZoomZoneController::GetZoomZoneFromInteractableName(const std::string& id) const {
    engine::GameObject* zone = GetZoomZone(id);
    return zone ? zone->getComponent<ZoomZoneClickObject>() : nullptr;
}

// --- queries ----------------------------------------------------------------------------------

// Zones destroyed with their level's content (before the next Setup) count
// as closed.
ZoomZoneClickObject* ZoomZoneController::Top() const {
    // Walks back from the newest entry and skips handles whose object is gone, so the result can
    // lie below the last list position.
    for (auto it = zoomZones.rbegin(); it != zoomZones.rend(); ++it)
        if (ZoomZoneClickObject* zone = it->get()) return zone;
    return nullptr;
}

bool ZoomZoneController::isSomethingOpened() const { return Top() != nullptr; }

bool ZoomZoneController::isZoomZoneOpened(const ZoomZoneClickObject* zone) const {
    return std::any_of(zoomZones.begin(), zoomZones.end(), [zone](const auto& h) { return h.get() == zone; });
}

std::string ZoomZoneController::GetOpenedZoomZoneId() const {
    const ZoomZoneClickObject* top = Top();
    // With nothing open this gives "default", which GoToZoomZone also accepts as the wish to have
    // no zone open.
    return top ? top->zoomZoneId : "default";
}

std::string ZoomZoneController::GetOpenedZoomZoneCraftingId() const {
    const ZoomZoneClickObject* top = Top();
    return top ? top->craftsInto : "default";
}

float ZoomZoneController::GetOpenedZoomZoneCraftsIntoDelay() const {
    const ZoomZoneClickObject* top = Top();
    return top ? top->craftsIntoDelay : 0.0f;
}

bool ZoomZoneController::isCraftingZoneOpened() const {
    const ZoomZoneClickObject* top = Top();
    return top && top->craftingObject;
}

ZoomZoneClickObject* ZoomZoneController::GetLastZoomZoneClickObject() const {
    const ZoomZoneClickObject* top = Top();
    return top ? GetZoomZoneFromInteractableName(top->zoomZoneId) : nullptr;
}

bool ZoomZoneController::CheckIfCraftingAsset(const std::string& interactableName) const {
    // Looks under both roots, since the content object need not be a child of this one.
    for (const engine::GameObject* root : {gameObject(), contentObj.get()}) {
        if (!root) continue;
        for (const ZoomZoneClickObject* zone : root->getComponentsInChildren<ZoomZoneClickObject>(true)) {
            const auto* collection = zone->gameObject()->getComponent<InteractableCollection>();
            if (zone->craftingObject && collection && collection->interactableName == interactableName) return true;
        }
    }
    return false;
}

MinigameObject* ZoomZoneController::CurrentZoneMinigame() const { return minigameObject.get(); }

bool ZoomZoneController::CountsAsTarget(const engine::GameObject* target) {
    const ZoomZoneController* zones = instance.get();
    // While a zone is open, only objects carrying the top tag count, which RenewTags gives to the
    // top zone's children. A null target counts only when no zone is open.
    return !zones || !zones->isSomethingOpened() || (target && target->compareTag(TopTag));
}

engine::Material* ZoomZoneController::MaterialOf(size_t depth) const {
    return depth < materials.size() ? materials[depth].get() : nullptr;
}

// --- opening ---------------------------------------------------------------------------------

void ZoomZoneController::FindZoomZoneAndOpen(const std::string& id, engine::Vec3 position, bool, float xOffset) {
    engine::GameObject* zone = GetZoomZone(id);
    if (!zone) {
        engine::Log::warning(kTag, "no zoom zone \"" + id + "\"");
        return;
    }
    auto* click = zone->getComponent<ZoomZoneClickObject>();
    // Must happen before Open, which stores the content's position as the start of the growth and
    // the goal of the later shrinking.
    zone->transform().setPosition(position);
    // An open crafting zone is closed first and the new zone remembered. With closeAll false only
    // that one zone closes; the check after its fade-out then opens the remembered one with an
    // offset of 0.
    if (isCraftingZoneOpened()) {
        CloseAllZoomZones(click, true, false);
        return;
    }
    click->Open(xOffset);
}

void ZoomZoneController::Add(ZoomZoneClickObject* zone, bool skipDepthFix) {
    if (!zone) return;
    CameraMoveController* camera = CameraMoveController::instance.get();
    if (camera) camera->ZoomZoneOpened();
    // Tested before the zone is added, so the camera is locked and zoomed out only for the first
    // zone, not for zones opened on top of it.
    if (zoomZones.empty()) {
        CameraMoveController::moveEnabled = false;
        CameraMoveController::zoomEnabled = false;
        if (camera) camera->ZoomOutLearp();
    }
    // A zone already listed is not added again; a second entry would count as another depth.
    if (!isZoomZoneOpened(zone)) {
        zoomZones.emplace_back(zone);
        RenewTags();
    }
    UpdateBlocker();
    // Needs the zone in the list already, because layer and material follow from the list size.
    ApplyDepthLook(zone);
    if (!skipDepthFix) {
        DepthFix(true);
        MinigameCheck();
    }
}

// Takes a zone off the stack and hands tags, blocker and minigame over to what remains. The camera
// is released once the list is empty.
void ZoomZoneController::Remove(ZoomZoneClickObject* zone) {
    // Runs before the erase, as its closing case expects the closing zone to be still on top.
    DepthFix(false);
    if (isZoomZoneOpened(zone)) {
        std::erase_if(zoomZones, [zone](const auto& h) { return h.get() == zone; });
        // RenewTags visits listed zones only, so the zone just removed has to lose its top tag
        // here.
        for (engine::GameObject* child : zone->gameObject()->children()) child->setTagRecursively(OtherTag);
        RenewTags();
    }
    UpdateBlocker();
    MinigameCheck();
    if (zoomZones.empty()) {
        CameraMoveController::moveEnabled = true;
        CameraMoveController::zoomEnabled = true;
    }
}

// Tags the children, not the zone object itself. Has to run after each change of the list, or
// CountsAsTarget would judge by the previous top.
void ZoomZoneController::RenewTags() {
    const ZoomZoneClickObject* top = Top();
    for (const auto& h : zoomZones)
        if (const ZoomZoneClickObject* zone = h.get())
            for (engine::GameObject* child : zone->gameObject()->children())
                child->setTagRecursively(zone == top ? TopTag : OtherTag);
}

void ZoomZoneController::UpdateBlocker() {
    if (engine::BoxCollider2D* b = blocker.get()) b->setEnabled(!zoomZones.empty());
}

void ZoomZoneController::ApplyDepthLook(ZoomZoneClickObject* top) {
    if (zoomZones.empty() || !top) return;
    const size_t depth = zoomZones.size() - 1;
    const std::string layer = LayerPrefix + std::to_string(depth);
    // One material per depth is shared by the zone's sprites, which lets a fade change them
    // together through a single alpha.
    const std::shared_ptr<engine::Material> material = depth < materials.size() ? materials[depth] : nullptr;
    if (!material)
        engine::Log::error(kTag, "no material for zoom-zone depth " + std::to_string(depth) + "; its sprites keep theirs");
    if (engine::GameObject* content = top->Content()) {
        for (engine::SpriteRenderer* sprite : content->getComponentsInChildren<engine::SpriteRenderer>(true)) {
            sprite->sortingLayerName = layer;
            // Marked sprites keep their own material and so stay out of the fade, but they still
            // move to the zone's sorting layer.
            if (material && !sprite->gameObject()->getComponent<SkipAddingZoomZoneMaterial>())
                sprite->sharedMaterial = material;
        }
        for (engine::MeshRenderer* mesh : content->getComponentsInChildren<engine::MeshRenderer>(true))
            mesh->sortingLayerName = layer;
        for (engine::LineRenderer* line : content->getComponentsInChildren<engine::LineRenderer>(true))
            line->sortingLayerName = layer;
        for (engine::SpriteMask* mask : content->getComponentsInChildren<engine::SpriteMask>(true)) {
            if (mask->gameObject()->getComponent<SkipAddingZoomZoneMaterial>()) continue;
            mask->frontSortingLayer = layer;
            mask->backSortingLayer = layer;
        }
    }
    // A single handle tracks the fade, so the old one must stop before it is overwritten.
    StopFade();
    fade_ = startRoutine(FadeIn(depth));
}

void ZoomZoneController::DepthFix(bool opening) {
    if (zoomZones.empty()) return;
    const float z = gameObject()->transform().position().z;
    // Opening: the top in front. Closing (the closing zone still on top): the
    // zone below it in front, every other behind.
    const size_t front = opening ? zoomZones.size() - 1 : zoomZones.size() >= 2 ? zoomZones.size() - 2 : zoomZones.size();
    // With three zones, opening puts index 2 in front and closing puts index 1 there. When the
    // only zone closes, front is 1, which matches no index, so that zone goes behind; the size
    // test above also keeps size() - 2 from wrapping.
    for (size_t i = 0; i < zoomZones.size(); ++i) {
        ZoomZoneClickObject* zone = zoomZones[i].get();
        engine::GameObject* content = zone ? zone->Content() : nullptr;
        if (!content) continue;
        engine::Vec3 p = content->transform().position();
        p.z = i == front ? z - offset : z + offset;
        content->transform().setPosition(p);
    }
}

// Finds the minigame of the current top zone. A null result is passed on as well, so the minigame
// controller does not keep the one from a closed zone.
void ZoomZoneController::MinigameCheck() {
    MinigameObject* found = nullptr;
    if (const ZoomZoneClickObject* top = Top())
        if (engine::GameObject* zone = GetZoomZone(top->zoomZoneId))
            found = zone->getComponentInChildren<MinigameObject>(true);
    minigameObject = found;
    if (MinigameController* minigames = MinigameController::instance.get()) minigames->SetMinigame(found);
}

// --- fades -------------------------------------------------------------------------------------

void ZoomZoneController::StopFade() {
    if (!fade_.isRunning()) return;
    stopRoutine(fade_);
    // The stopped fade held the hint.
    if (HintManager* hints = HintManager::instance.get()) hints->RemoveBlockReason(HintManager::HintBlockReason::Default);
}

engine::Routine ZoomZoneController::FadeIn(size_t depth) {
    if (HintManager* hints = HintManager::instance.get()) hints->StopAndHoldHint(HintManager::HintBlockReason::Default);
    engine::Material* material = MaterialOf(depth);
    // Keeps the division valid at a speed of 0; the loop then runs for one frame with alpha 0
    // before the final value is set.
    const float duration = std::max(zoomZoneOpenCloseSpeed, 1e-4f);
    if (material) material->setAlpha(0);
    for (float elapsed = 0; elapsed <= zoomZoneOpenCloseSpeed; elapsed += engine::Time::deltaTime()) {
        if (material) material->setAlpha(std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    AfterFade();
    if (material) material->setAlpha(1);
    if (HintManager* hints = HintManager::instance.get()) hints->RemoveBlockReason(HintManager::HintBlockReason::Default);
}

// Mirrors FadeIn with a falling alpha. The material stays at 0 afterwards, until the next zone at
// this depth fades in.
engine::Routine ZoomZoneController::FadeOut(size_t depth) {
    if (HintManager* hints = HintManager::instance.get()) hints->StopAndHoldHint(HintManager::HintBlockReason::Default);
    engine::Material* material = MaterialOf(depth);
    const float duration = std::max(zoomZoneOpenCloseSpeed, 1e-4f);
    if (material) material->setAlpha(1);
    for (float remaining = zoomZoneOpenCloseSpeed; remaining >= 0.01f; remaining -= engine::Time::deltaTime()) {
        if (material) material->setAlpha(std::clamp(remaining / duration, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    AfterFade();
    // The only place that continues a close chain or opens the remembered zone, so both depend on
    // the fade-out running to its end.
    CloseChainCheck();
    if (material) material->setAlpha(0);
    if (HintManager* hints = HintManager::instance.get()) hints->RemoveBlockReason(HintManager::HintBlockReason::Default);
}

void ZoomZoneController::AfterFade() {
    // While a hint route is active, each finished fade evaluates it again, which moves the hint on
    // after a zone opens or closes.
    if (goToZoomZoneHint) Later(kChainStep, [this] { CheckCurrentZoomZone(); });
}

void ZoomZoneController::Later(float seconds, std::function<void()> then, const std::string& name) {
    startRoutine(delayed(seconds, std::move(then)), name);
}

// --- closing -------------------------------------------------------------------------------------

void ZoomZoneController::CloseLastZoomZone(bool isActiveZoomZone) {
    // Checked here although Close tests moving too: otherwise the fade-out would start for a zone
    // that then refuses to close.
    if (zoomZones.empty() || moving || blockClosingZoomZone) return;
    ZoomZoneClickObject* top = Top();
    if (!top) {
        // No listed zone exists any more, so there is nothing to animate; one stale entry is
        // dropped per call.
        zoomZones.pop_back();
        return;
    }
    StopFade();
    // Started while the closing zone is still listed: with three open, its material is index 2.
    // Close below takes the zone off the list.
    fade_ = startRoutine(FadeOut(zoomZones.size() - 1));
    top->Close(isActiveZoomZone);
    // If Close refused, the top is unchanged and neither branch runs. Otherwise the uncovered zone
    // places the close button again, or the closed event is raised once the list is empty.
    if (ZoomZoneClickObject* next = Top(); next && next != top) next->Refresh();
    else if (zoomZones.empty()) Constants::zzClosedEvent.raise();
}

void ZoomZoneController::CloseButtonZoomZoneClicked() {
    const InputManager* hub = InputManager::instance.get();
    // Limits that apply to the button only; the close chain and crafting call CloseLastZoomZone
    // directly and pass them by.
    if (hub && (hub->isBlockerActive() || hub->isHoldingSomething() || hub->IsMiniGameAnimationInProgress())) return;
    if (blockClosingZoomZone || moving) return;
    CloseLastZoomZone(true);
}

void ZoomZoneController::CloseAllZoomZones(ZoomZoneClickObject* openAfterwards, bool isActiveZoomZone,
                                           bool closeAllDefault) {
    // Stored before anything closes, because it is read only after the fade-out. A null here drops
    // a zone remembered earlier.
    openAfter = openAfterwards;
    if (!isActiveZoomZone)
        for (const auto& h : zoomZones)
            if (ZoomZoneClickObject* zone = h.get()) zone->isActive = false;
    // Decides how far the chain goes. With three zones open, true closes all three in turn and
    // false closes just the top one; either way the remembered zone opens afterwards.
    closeAll = closeAllDefault;
    if (zoomZones.empty()) {
        // Nothing to close: the chain ends at once.
        OpenRemembered();
        return;
    }
    CloseLastZoomZone(true);
}

// At the end of every fade-out: the next close of a chain, or the zone to
// open once the closing is done. Both wait for a running animation.
void ZoomZoneController::CloseChainCheck() {
    // The controller is passed as a parameter and not captured: a coroutine keeps its parameters
    // in its own frame, while captures live in the lambda object, which is gone once this
    // statement ends.
    startRoutine([](ZoomZoneController* self) -> engine::Routine {
        co_await engine::WaitSeconds{kChainStep};
        // CloseLastZoomZone returns without effect while a zone is moving, so the chain would stop
        // here if it did not wait.
        co_await engine::WaitWhile{[self] { return self->moving; }};
        if (self->closeAll && !self->zoomZones.empty()) {
            self->CloseLastZoomZone(true);
            co_return;
        }
        self->OpenRemembered();
    }(this));
}

// Also runs after an ordinary single close, where nothing is remembered and only closeAll is
// reset.
void ZoomZoneController::OpenRemembered() {
    closeAll = false;
    if (ZoomZoneClickObject* next = openAfter.get()) {
        // Forgotten before opening, so a later fade-out does not open the same zone again.
        openAfter = nullptr;
        next->Open(0);
    }
}

void ZoomZoneController::DisableCloseZoomZoneForDuration(float seconds) {
    // Written as a negation so that NaN is caught along with negative values.
    if (!(seconds >= 0)) {
        engine::Log::warning(kTag, "DisableCloseZoomZoneForDuration: bad duration, using 0");
        seconds = 0;
    }
    blockClosingZoomZone = true;
    // The newest call wins, even if it is shorter: 2 seconds followed at once by 0.5 unblocks
    // after 0.5. Without the stop, the older timer could lift a newer block too early.
    if (unblock_.isRunning()) stopRoutine(unblock_);
    unblock_ = startRoutine(delayed(seconds, [this] { blockClosingZoomZone = false; }));
}

// --- crafting ------------------------------------------------------------------------------------

void ZoomZoneController::AssetCrafted(InventoryObjectCollection* crafted) {
    if (InputManager* hub = InputManager::instance.get()) hub->DisableInputs();
    // A handle, because the item may be destroyed during the delay; the craft step is then
    // skipped, but input is still enabled and the zone closed.
    engine::Handle<engine::GameObject> item(crafted ? crafted->gameObject() : nullptr);
    Later(GetOpenedZoomZoneCraftsIntoDelay(), [this, item] {
        // The result id comes from the top zone at this moment, so the craft has to happen before
        // the zone is closed below.
        if (engine::GameObject* old = item.get()) Craft(old, GetOpenedZoomZoneCraftingId());
        if (InputManager* hub = InputManager::instance.get()) hub->EnableInputs();
        CloseLastZoomZone(true);
    });
}

void ZoomZoneController::ForceCraft(const std::string& craftingId, engine::GameObject* oldItem) {
    if (oldItem) Craft(oldItem, craftingId);
}

// Replaces the old item with the bar item named by craftingId. Without a bar or such an item
// nothing changes, and the old item stays.
void ZoomZoneController::Craft(engine::GameObject* oldItem, const std::string& craftingId) {
    AssetBar* bar = AssetBar::instance.get();
    if (!bar) return;
    InventoryObjectCollection* result = bar->GetAssetInAssetbar(craftingId);
    if (!result) {
        engine::Log::warning(kTag, "crafting into \"" + craftingId + "\": no such bar item; the bar is unchanged");
        return;
    }
    // An item that crafts into itself is left alone; going on would remove the very item that
    // should remain.
    if (craftingId == oldItem->name()) return;
    // Taken before the old item is removed, so the result can take its position among the
    // siblings.
    const int index = oldItem->siblingIndex();
    result->gameObject()->setSiblingIndex(index);
    bar->ActivateAssetInAssetBar(result->gameObject(), false);
    bar->RemoveAsset(oldItem);
    bar->AddAsset(result->gameObject());
}

// --- hint navigation -------------------------------------------------------------------------------

bool ZoomZoneController::FindPath(const ZoomZoneLinking& link, const std::string& id,
                                  std::vector<ZoomZoneClickObject*>& path) const {
    // Depth-first search that builds the path as it goes. A goal C inside B inside A leaves A, B,
    // C; a stale link ends its branch.
    ZoomZoneClickObject* zone = link.zzco.get();
    if (!zone) return false;
    path.push_back(zone);
    if (zone->zoomZoneId == id) return true;
    for (const ZoomZoneLinking& child : link.zoomZones)
        if (FindPath(child, id, path)) return true;
    // A dead end takes back its own entry, so a failed search leaves the path as it was on entry.
    path.pop_back();
    return false;
}

// Sets the goal of the hint route and evaluates the first step. The path holds triggers, while the
// open list holds zone objects, so the two are compared by the ids stored beside the handles.
void ZoomZoneController::GoToZoomZone(const std::string& id) {
    zoomZoneDestinationList.clear();
    pathIds_.clear();
    // An empty id or "default" leaves the path empty, which means that no zone should be open. An
    // id that no path leads to ends in the same state, after a warning.
    if (!id.empty() && id != "default") {
        std::vector<ZoomZoneClickObject*> path;
        for (const ZoomZoneLinking& root : zoomZonesLinks) {
            path.clear();
            if (FindPath(root, id, path)) break;
            path.clear();
        }
        for (ZoomZoneClickObject* zone : path) {
            zoomZoneDestinationList.emplace_back(zone);
            pathIds_.push_back(zone->zoomZoneId);
        }
        if (path.empty()) engine::Log::warning(kTag, "no path of zoom zones leads to \"" + id + "\"");
    }
    goToZoomZoneHint = true;
    CheckCurrentZoomZone();
}

void ZoomZoneController::CheckCurrentZoomZone() {
    HintManager* hints = HintManager::instance.get();
    const bool open = isSomethingOpened();
    // With an empty path the goal is met when nothing is open. Otherwise the top zone must be the
    // path's last one; having it open further down is not enough.
    const bool reached = pathIds_.empty() ? !open : open && GetOpenedZoomZoneId() == pathIds_.back();
    if (reached) {
        if (hints) hints->TasksChanged(false);
        goToZoomZoneHint = false;
        hintStep_ = ZoneHintStep::Reached;
        return;
    }
    // Any open zone outside the path has to go first, so the hand points at the close button even
    // if the top zone itself is on the path.
    for (const auto& h : zoomZones)
        if (const ZoomZoneClickObject* zone = h.get();
            zone && std::find(pathIds_.begin(), pathIds_.end(), zone->zoomZoneId) == pathIds_.end()) {
            hintStep_ = ZoneHintStep::PointAtCloseButton;
            PointHandAtCloseButton();
            return;
        }
    if (pathIds_.empty()) {
        hintStep_ = ZoneHintStep::None;
        return;
    }
    // The number of open zones is the index of the next trigger: for a path A, B, C with only A
    // open it is 1, so the hint points at B.
    const size_t next = zoomZones.size();
    if (next >= zoomZoneDestinationList.size()) {
        // Every open zone is on the path, yet more are open than lead to the
        // goal (opened in another order): closing leads back onto it.
        engine::Log::info(kTag, "more zoom zones open than the hint path is long; pointing at the close button");
        hintStep_ = ZoneHintStep::OffPath;
        PointHandAtCloseButton();
        return;
    }
    ZoomZoneClickObject* zone = zoomZoneDestinationList[next].get();
    if (!zone) {
        hintStep_ = ZoneHintStep::None;
        return;
    }
    // The hand should not point at a trigger that cannot be clicked. The route stays active, and
    // the hint manager is notified after 0.2 seconds.
    if (const auto* collider = zone->gameObject()->getComponent<engine::Collider2D>(); collider && !collider->enabled()) {
        hintStep_ = ZoneHintStep::RetryLater;
        Later(kHintRetry, [] {
            if (HintManager* h = HintManager::instance.get()) h->TasksChanged(false);
        });
        return;
    }
    hintStep_ = ZoneHintStep::PointAtZone;
    hintTarget_ = zone->zoomZoneId;
    if (HintHandController* hand = HintHandController::instance.get())
        hand->ShowHint(ConditionEvent::OpenZoomZone, {hintTarget_}, false, 1);
}

void ZoomZoneController::PointHandAtCloseButton() const {
    // Does nothing unless both the hand and the bar exist.
    HintHandController* hand = HintHandController::instance.get();
    AssetBar* bar = AssetBar::instance.get();
    if (hand && bar) hand->ShowPointerClickOnPosition(bar->closeZoomZone.get(), false, true);
}

// Gives the id of the outermost zone on the path, not the direct parent: for C inside B inside A
// the result is A. A root returns its own id, and an id not in the tree returns "default".
std::string ZoomZoneController::GetParentName(const std::string& id) const {
    std::vector<ZoomZoneClickObject*> path;
    for (const ZoomZoneLinking& root : zoomZonesLinks) {
        path.clear();
        if (FindPath(root, id, path) && !path.empty()) return path.front()->zoomZoneId;
    }
    return "default";
}

} // namespace game
