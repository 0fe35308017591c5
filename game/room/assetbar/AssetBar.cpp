/*
 * Runs the inventory bar: which entries are shown, the dividers between them, the selected entry
 * and its frame, the scroll position and the close button of zoom zones. listOfAssets holds the
 * entries found below the bar, shown or hidden, and must be filled by GetAssetsInAssetbarOnStart
 * before entries can be looked up by name. Selection, drag and good-drop events arrive through
 * InteractableObjectEvents. A drop that uses up an item hides its entry, and FixDividers then
 * derives dividers, scrolling and arrows from the shown entries. Fades and scroll moves run as
 * routines over several frames.
 */
#include "game/room/assetbar/AssetBar.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ads/AdsManager.h"
#include "game/room/RoomStatics.h"
#include "game/level/SingleLevel.h"
#include "game/puzzles/locks/PushButtonKeypad.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/room/CollectableObject.h"
#include "game/room/DroppableObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObject.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/room/inventory/SelectableInventoryObject.h"
#include "game/ui/ImageFade.h"
#include "game/ui/UIManager.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kTag = "AssetBar";
// Divider copies are recognised by this text in their names. FixDividers must name its copies with
// it, and no item in the content may contain it, or RemoveDividers destroys that item.
constexpr const char* kDividerMark = "divider_c_";
constexpr float kBarFadeSeconds = 0.4f;
// Change of the scroll value per frame in ViewMove, so a full sweep from 1 to 0 takes about 20
// frames whatever the frame rate.
constexpr float kViewStep = 0.05f;
} // namespace

void AssetBar::awake() { instance = this; }

void AssetBar::start() {
    // Made transparent before Subscribe, which may already start the fade-in.
    if (auto* group = gameObject()->getComponent<engine::CanvasGroup>()) group->alpha = 0;
    Subscribe();
    GetAssetsInAssetbarOnStart();
}

void AssetBar::onDestroy() {
    Unsubscribe();
    if (instance.get() == this) instance = nullptr;
}

void AssetBar::Subscribe() {
    // The HUD's dialog shows and hides the bar; it may have opened already.
    if (UIManager* ui = UIManager::instance.get(); ui && ui->IsGameplayActive()) ShowAssetBar();
    // The bar is shown before this check, so it still appears in a scene without an events holder.
    InteractableObjectEvents* events = InteractableObjectEvents::instance.get();
    if (!events) {
        engine::Log::error(kTag, "no InteractableObjectEvents in the scene; the bar hears no selections or drops");
        return;
    }
    events->inventorySelect.add(this, &AssetBar::SelectAsset);
    events->inventoryDragStarted.add(this, &AssetBar::DragStarted);
    events->dropIsGood.add(this, &AssetBar::DroppedOn);
    // Set only once all three listeners are in place. After the early return above Unsubscribe
    // therefore has nothing to undo, and since it clears the flag, a second call does nothing
    // either.
    subscribed_ = true;
}

void AssetBar::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    // The holder may be gone before the bar is, and then there is nothing to remove the listeners
    // from.
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get()) {
        events->inventorySelect.removeAll(this);
        events->inventoryDragStarted.removeAll(this);
        events->dropIsGood.removeAll(this);
    }
}

// --- showing and set-up ------------------------------------------------------------------

void AssetBar::ShowAssetBar() {
    if (auto* group = gameObject()->getComponent<engine::CanvasGroup>()) group->interactable = true;
    // Showing and hiding share barFade_. Stopping it first keeps an opposite fade that is still
    // running from writing the alpha against the new one.
    stopRoutine(barFade_);
    barFade_ = startRoutine(FadeBar(true), "FadeBar");
}

void AssetBar::HideAssetBar() {
    // The bar stops taking input when the fade starts, not when it ends.
    if (auto* group = gameObject()->getComponent<engine::CanvasGroup>()) group->interactable = false;
    stopRoutine(barFade_);
    barFade_ = startRoutine(FadeBar(false), "FadeBar");
}

engine::Routine AssetBar::FadeBar(bool show) {
    // A fade starts from its fixed end value, not from the current alpha: hiding a bar that is
    // half faded in begins at 1.
    return engine::CanvasGroup::fade(gameObject()->getComponent<engine::CanvasGroup>(), show ? 0.0f : 1.0f,
                                     show ? 1.0f : 0.0f, kBarFadeSeconds);
}

void AssetBar::Setup() {
    // 1 is the top of the list and 0 its bottom; ArrowUp raises the value and ArrowDown lowers it.
    SetScrollValue(1);
    GetAssetsInAssetbarOnStart();
}

void AssetBar::GetAssetsInAssetbarOnStart() {
    listOfAssets.clear();
    // Hidden entries are collected too, because ActivateAssetInAssetBar later looks them up here
    // to show them.
    for (InventoryObjectCollection* entry : gameObject()->getComponentsInChildren<InventoryObjectCollection>(true))
        listOfAssets.emplace_back(entry);
    // A second pass, so that CheckParent runs when the list is complete. FixDividers follows
    // because it counts from that list.
    for (const auto& entry : listOfAssets) entry->CheckParent();
    FixDividers();
}

void AssetBar::RemoveDividers() {
    engine::GameObject* content = ContentObj.get();
    if (!content) return;
    // Copied because destroyImmediate shrinks the real child list during the loop. The removal has
    // to be immediate: FixDividers reads children and sibling indices right afterwards, and a
    // leftover divider would shift them.
    const std::vector<engine::GameObject*> children = content->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->name().find(kDividerMark) != std::string::npos) content->world().destroyImmediate(*it);
}

// Drops the old dividers and builds new ones from the entries now shown, so the result does not
// depend on the previous state. Call it after a change in which entries are shown, as AddAsset and
// RemoveAsset do, since it also sets scrolling and arrows.
void AssetBar::FixDividers() {
    RemoveDividers();
    const int n = getNumberOfActiveAssets();
    engine::GameObject* content = ContentObj.get();
    engine::GameObject* divider = assetDivider.get();
    if (content && n > 1) {
        if (!divider) {
            engine::Log::error(kTag, "no divider template; the bar's items stand without dividers");
        } else {
            // One after each shown item but the last: sibling indices 1, 3, 5...
            // when the content holds only items and dividers.
            std::vector<engine::GameObject*> shown;
            for (engine::GameObject* child : content->children())
                if (auto* entry = child->getComponent<InventoryObjectCollection>(); entry && child->activeSelf())
                    shown.push_back(child);
            for (size_t i = 0; i + 1 < shown.size(); ++i) {
                engine::GameObject* copy = engine::instantiate(*divider, content);
                copy->setName(std::string(kDividerMark) + std::to_string(i));
                // The index is read afresh for each item because earlier copies have shifted it.
                // With A, B, C shown, the first copy goes to 0 + 1 = 1, which moves B to 2, and
                // the second goes to 2 + 1 = 3.
                copy->setSiblingIndex(shown[i]->siblingIndex() + 1);
                copy->setActive(true);
            }
        }
    }
    // A list that just fits does not scroll: if numberOfAssetsSeen is 5, five entries stand still
    // and six scroll.
    SetVerticalScrolling(n > numberOfAssetsSeen);
    ShowArrows(n > numberOfAssetsSeen);
}

int AssetBar::getNumberOfActiveAssets() const {
    int n = 0;
    for (const auto& handle : listOfAssets) {
        const InventoryObjectCollection* entry = handle.get();
        // activeSelf ignores the state of the bar itself, so the count also holds while the bar is
        // inactive. Entries with a parent are left out.
        if (entry && entry->gameObject()->activeSelf() && !entry->hasParent()) ++n;
    }
    return n;
}

void AssetBar::AddSlotBackground(InventoryObjectCollection* entry) {
    engine::GameObject* background = assetbarSlotBackground.get();
    if (!entry || !background) return;
    engine::GameObject* copy = engine::instantiate(*background, entry->gameObject());
    // First among the children, so the entry's other children come after it in drawing order.
    copy->setSiblingIndex(0);
    copy->setActive(true);
}

// --- selection -------------------------------------------------------------------------------

void AssetBar::SelectAsset(InventoryObjectCollection* entry) {
    if (entry) Select(entry->gameObject(), true);
}

// Moves the selection and its frame to an entry. Calling it again for the selected object
// deselects it if deselectIfSelected is set, as clicks and the keyboard ask for; DragStarted
// passes false, so dragging the selected item keeps it selected.
void AssetBar::Select(engine::GameObject* obj, bool deselectIfSelected) {
    InventoryObjectCollection* entry = obj ? obj->getComponent<InventoryObjectCollection>() : nullptr;
    // An entry whose completeIndex is above 0 cannot be selected, and the earlier selection then
    // stays.
    if (!entry || entry->completeIndex > 0) return;
    if (selected.get() == obj) {
        if (deselectIfSelected) Deselect(true, false);
        return;
    }
    // Recorded before the frame is looked up, so selection also works in a bar without a frame.
    selected = obj;
    ImageFade* frame = select.get();
    if (!frame) return;
    engine::GameObject* frameObject = frame->gameObject();
    // One frame serves the whole bar. As a child of the entry it moves along when the list
    // scrolls; the lines below centre it there.
    frameObject->setParent(obj, false);
    frameObject->transform().setLocalPosition({0, 0, 0});
    if (auto* rect = frameObject->getComponent<engine::RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->anchoredPosition = {0, 0};
    }
    frame->FadeIn();
}

void AssetBar::DragStarted(InventoryObjectCollection* entry) {
    if (!entry) return;
    Select(entry->gameObject(), false);
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
        events->inventorySelectShowName.raise(entry);
}

void AssetBar::Deselect(bool fadeIn, bool isAutoCall) {
    // Only automatic calls are reported to the rules: DroppedOn passes true, Select passes false.
    // The report comes before `selected` is cleared.
    if (isAutoCall)
        if (SingleLevelController* rules = SingleLevelController::instance.get()) rules->AutoDeselectInvoked();
    if (ImageFade* frame = select.get()) {
        // Despite its name, `fadeIn` picks how the frame disappears: true fades it out, false
        // makes it invisible at once.
        if (fadeIn) frame->FadeOut();
        else frame->SetImageAlpha(0);
        engine::GameObject* park = ContentObj ? ContentObj->parent() : nullptr;
        engine::GameObject* frameObject = frame->gameObject();
        // Parks the frame beside the content, so it no longer belongs to an entry that may be
        // hidden, and isDeselected can tell by its parent. Keeping the world placement can alter
        // the local scale, hence the reset below.
        if (park && frameObject->parent() != park) frameObject->setParent(park, true);
        frameObject->transform().setLocalScale({1, 1, 1});
    }
    selected = nullptr;
    InventoryObjectReleased();
}

// Judged by where the frame is parked, not by `selected`; without a frame or content the answer is
// true.
bool AssetBar::isDeselected() const {
    const ImageFade* frame = select.get();
    const engine::GameObject* content = ContentObj.get();
    return !frame || !content || frame->gameObject()->parent() == content->parent();
}

// --- adding, activating, removing ---------------------------------------------------------

void AssetBar::MoveToAssetbar(InteractableObject* object) {
    if (!object) return;
    auto* collectable = object->gameObject()->getComponent<CollectableObject>();
    if (!collectable) {
        engine::Log::error(kTag, object->gameObject()->name() + " is not collectable; it cannot fly into the bar");
        return;
    }
    // The flight belongs to the CollectableObject; the bar's own list is not changed here.
    collectable->MoveToAssetbar();
}

// Accepts the bar entry itself or a room object whose collection has the same interactable name.
InventoryObjectCollection* AssetBar::EntryFor(engine::GameObject* obj) const {
    if (!obj) return nullptr;
    if (auto* entry = obj->getComponent<InventoryObjectCollection>()) return entry;
    return GetAssetInAssetbar(obj);
}

void AssetBar::ActivateAssetInAssetBar(engine::GameObject* obj, bool craftingObj) {
    InventoryObjectCollection* entry = EntryFor(obj);
    if (!entry) {
        engine::Log::error(kTag, "no bar item for " + (obj ? obj->name() : std::string("nothing")));
        return;
    }
    assetInAssetBar_ = entry;
    // A crafting item appears at the place it already has in the list; any other moves behind the
    // last shown one first.
    if (craftingObj) entry->gameObject()->setActive(true);
    else ActivateAssetAsLast(entry);
    ScrollToLater(entry);
    entry->PlayAnimation("AssetRemove");
}

void AssetBar::ActivateAssetAsLast(InventoryObjectCollection* entry) {
    engine::GameObject* item = entry->gameObject();
    if (item->activeSelf()) return; // already in its place among the shown items
    int index = getLastPositionInAssetbar();
    // Taking the item out shifts those behind it down by one. With A at 0, the hidden item at 1
    // and B at 2, the last position is 3; 3 - 1 = 2 puts the item right after B. An item already
    // further back needs no correction.
    if (item->siblingIndex() < index) --index; // it leaves its old place first
    item->setSiblingIndex(index);
    item->setActive(true);
}

int AssetBar::getLastPositionInAssetbar() const {
    const engine::GameObject* content = ContentObj.get();
    if (!content) return 0;
    // Right after the last shown item or divider; objects of other kinds
    // (an empty content package, say) do not count.
    int last = -1;
    for (const engine::GameObject* child : content->children())
        if (child->activeSelf() && (child->getComponent<InventoryObjectCollection>() ||
                                    child->name().find(kDividerMark) != std::string::npos))
            last = child->siblingIndex();
    // With nothing shown `last` is still -1, so the item goes to index 0.
    return last + 1;
}

void AssetBar::ScrollToLater(InventoryObjectCollection* entry) {
    // While the bar is inactive in the hierarchy the request is dropped, not kept for later.
    if (!gameObject()->activeInHierarchy()) return;
    startRoutine(ScrollAfterDelay(entry), "MoveScrollBarToAsset");
}

engine::Routine AssetBar::ScrollAfterDelay(engine::Handle<InventoryObjectCollection> entry) {
    // The entry has only just been shown, so its position is read after a short wait that gives
    // the layout time to place it. The handle is tested afterwards because the entry may be gone
    // by then.
    co_await engine::WaitSeconds{0.02f};
    if (entry) MoveScrollBarToAsset(entry.get());
}

void AssetBar::AddAsset(engine::GameObject* obj) {
    InventoryObjectCollection* entry = EntryFor(obj);
    assetInAssetBar_ = entry;
    if (entry) {
        // An entry named in the level's zoomZoneNames is added with 0 units, any other with 1.
        // Without a loaded level the amount is 1.
        const auto& level = SingleLevelController::staticLevel;
        const bool zoomZone = level && std::find(level->zoomZoneNames.begin(), level->zoomZoneNames.end(),
                                                 entry->interactableName) != level->zoomZoneNames.end();
        entry->AddAmount(zoomZone ? 0 : 1, false);
    } else {
        engine::Log::error(kTag, "no bar item for " + (obj ? obj->name() : std::string("nothing")) + "; the unit is lost");
    }
    FixDividers();
}

void AssetBar::RemoveAsset(engine::GameObject* obj) {
    if (!obj) return;
    if (SingleLevelController* rules = SingleLevelController::instance.get())
        rules->ForceDisableItemName(obj->getComponent<InventoryObjectCollection>());
    // The entry is hidden, not destroyed, and stays in listOfAssets so it can be shown again. As
    // last sibling it no longer lies between shown items.
    obj->setActive(false);
    obj->setAsLastSibling();
    FixDividers();
}

// A good drop: inside a crafting item's zone it counts one unit of that
// item; then the dropped item's uses go down.
void AssetBar::DroppedOn(InteractableObject* dropped, InteractableObject*) {
    if (!dropped) return;
    auto* droppable = dropped->gameObject()->getComponent<DroppableObject>();
    if (!droppable) return;
    // Stands before the tests on `amount`, so a drop made with an item that is never used up still
    // counts for the crafting item.
    if (const ZoomZoneController* zones = ZoomZoneController::instance.get(); zones && zones->isSomethingOpened())
        if (InventoryObjectCollection* crafting = GetAssetInAssetbar(zones->GetOpenedZoomZoneId()))
            crafting->SetCompleteIndex(-1);
    // A negative amount means drops do not use the item up: it stays in the bar and stays
    // selected.
    if (droppable->amount < 0) return;
    // An amount of 2 drops to 1 and the entry stays; 1 drops to 0 and goes on to the removal
    // below. While isCurrentConditionNonFlow is set the amount does not change.
    if (!SingleLevelController::isCurrentConditionNonFlow) --droppable->amount;
    if (droppable->amount > 0) return;
    // Looked up by name because the dropped object is the room object, not its bar entry.
    if (InventoryObjectCollection* entry = GetAssetInAssetbar(dropped->GetInteractableName()))
        RemoveAsset(entry->gameObject());
    // Follows the removal, so the count of shown entries taken on release no longer includes the
    // removed one, and the frame leaves the hidden entry.
    Deselect(false, true);
}

InventoryObjectCollection* AssetBar::GetAssetInAssetbar(const std::string& interactableName) const {
    // Hidden entries are found too, and the first one with the name wins.
    for (const auto& handle : listOfAssets)
        if (InventoryObjectCollection* entry = handle.get(); entry && entry->interactableName == interactableName)
            return entry;
    return nullptr;
}

InventoryObjectCollection* AssetBar::GetAssetInAssetbar(engine::GameObject* object) const {
    if (!object) return nullptr;
    auto* collection = object->getComponent<InteractableCollection>();
    return collection ? GetAssetInAssetbar(collection->interactableName) : nullptr;
}

// --- positions and scrolling -----------------------------------------------------------------

engine::Vec3 AssetBar::WorldPositionOf(const engine::GameObject* object) {
    // No object gives the zero vector, so a marker that is not set reads as the world origin.
    if (!object) return {};
    // For a rect on a canvas the pivot in world space is used, which makes UI entries and room
    // objects comparable.
    if (auto* rect = object->getComponent<engine::RectTransform>(); rect && rect->canvas()) return rect->worldPivot();
    return object->transform().position();
}

engine::Vec3 AssetBar::GetPos(engine::GameObject* object) const {
    InventoryObjectCollection* entry = EntryFor(object);
    if (!entry) {
        engine::Log::error(kTag, "no bar item for " + (object ? object->name() : std::string("nothing")));
        return WorldPositionOf(object);
    }
    // An entry with a parent is represented by the parent's place; only one level is followed.
    if (InventoryObjectCollection* parent = entry->GetParent()) entry = parent;
    return WorldPositionOf(entry->gameObject());
}

engine::Vec3 AssetBar::returnPos(engine::GameObject* assetbarObj, bool isHint) {
    // For a hint, an entry outside the view yields the marker at the edge where it will come in,
    // and the scroll toward it starts in the same call. Otherwise the entry's own position is
    // returned and nothing scrolls.
    if (isHint) {
        if (IsAboveView(assetbarObj)) {
            MoveDownToView(assetbarObj);
            return WorldPositionOf(topPosition.get());
        }
        if (IsBelowView(assetbarObj)) {
            MoveUpToView(assetbarObj);
            return WorldPositionOf(bottomPosition.get());
        }
    }
    return WorldPositionOf(assetbarObj);
}

int AssetBar::GetAssetbarPositionID(engine::GameObject* object) const {
    for (const auto& handle : listOfAssets) {
        const InventoryObjectCollection* entry = handle.get();
        if (!entry) continue;
        // Sibling indices count dividers as well: the second of two shown items with a divider
        // between them has index 2, not 1.
        if (entry->gameObject() == object) return entry->gameObject()->siblingIndex();
        if (const InventoryObjectCollection* parent = entry->GetParent(); parent && parent->gameObject() == object)
            return parent->gameObject()->siblingIndex();
    }
    // 0 stands for an object that is not found as well as for the first sibling.
    return 0;
}

bool AssetBar::IsBelowView(const engine::GameObject* obj) const {
    // Pivots are compared, so an entry partly past the marker still counts as in view. Without a
    // marker the answer is false and no scrolling starts.
    return obj && bottomPosition && WorldPositionOf(obj).y < WorldPositionOf(bottomPosition.get()).y;
}

bool AssetBar::IsAboveView(const engine::GameObject* obj) const {
    return obj && topPosition && WorldPositionOf(obj).y > WorldPositionOf(topPosition.get()).y;
}

void AssetBar::MoveUpToView(engine::GameObject* obj) {
    // Both directions are stopped, since one left running would pull the scroll value back each
    // frame.
    stopRoutine(moveUp_);
    stopRoutine(moveDown_);
    moveUp_ = startRoutine(ViewMove(obj, true), "MoveUpToView");
}

void AssetBar::MoveDownToView(engine::GameObject* obj) {
    stopRoutine(moveUp_);
    stopRoutine(moveDown_);
    moveDown_ = startRoutine(ViewMove(obj, false), "MoveDownToView");
}

// Ends when the item is in view, or when the list cannot scroll further.
engine::Routine AssetBar::ViewMove(engine::Handle<engine::GameObject> obj, bool up) {
    for (;;) {
        // Tested on every pass because the object may be destroyed while the list is still moving.
        if (!obj) co_return;
        const float value = ScrollValue();
        if (up) {
            // From 0.12 the value goes to 0.07, 0.02 and then, clamped by SetScrollValue, to 0,
            // where this test ends the routine even if the entry is still below the view.
            if (!IsBelowView(obj.get()) || value <= 0) co_return;
            SetScrollValue(value - kViewStep);
        } else {
            if (!IsAboveView(obj.get()) || value >= 1) co_return;
            SetScrollValue(value + kViewStep);
        }
        co_await engine::NextFrame{};
    }
}

void AssetBar::MoveScrollBarToAsset(InventoryObjectCollection* entry) {
    if (!entry) return;
    engine::GameObject* item = entry->gameObject();
    if (IsBelowView(item)) MoveUpToView(item);
    else if (IsAboveView(item)) MoveDownToView(item);
}

void AssetBar::ArrowUp() {
    const int n = getNumberOfActiveAssets();
    if (n <= numberOfAssetsSeen) return;
    // One press moves by one entry: with 8 shown and room for 5 there are 3 steps, so each is 1/3
    // of the range. The return above also keeps the divisor from being 0.
    const float step = 1.0f / static_cast<float>(n - numberOfAssetsSeen);
    // Starts from the current value, so a press during a running move goes one step on from where
    // the list is, not from the old target.
    const float from = ScrollValue();
    stopRoutine(arrowMove_);
    arrowMove_ = startRoutine(ArrowMove(from, std::clamp(from + step, 0.0f, 1.0f)), "ArrowMove");
}

void AssetBar::ArrowDown() {
    const int n = getNumberOfActiveAssets();
    if (n <= numberOfAssetsSeen) return;
    const float step = 1.0f / static_cast<float>(n - numberOfAssetsSeen);
    const float from = ScrollValue();
    stopRoutine(arrowMove_);
    arrowMove_ = startRoutine(ArrowMove(from, std::clamp(from - step, 0.0f, 1.0f)), "ArrowMove");
}

engine::Routine AssetBar::ArrowMove(float from, float to) {
    float elapsed = 0;
    for (;;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        // assetbarSpeed_ is a duration in seconds: a larger value moves the list more slowly.
        // Testing it before the division sets the exact end value and lets a duration of 0 jump
        // there on the first frame.
        if (elapsed >= assetbarSpeed_) {
            SetScrollValue(to);
            co_return;
        }
        SetScrollValue(from + (to - from) * (elapsed / assetbarSpeed_));
    }
}

float AssetBar::ScrollValue() const {
    // The scrollbar comes before the scroll rect here and in SetScrollValue, so a value is read
    // from the same widget it was written to.
    if (const engine::Scrollbar* bar = scrollBar.get()) return bar->value;
    if (const engine::ScrollRect* scroll = scrollRect.get()) return scroll->verticalNormalizedPosition();
    return 1;
}

void AssetBar::SetScrollValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (engine::Scrollbar* bar = scrollBar.get()) bar->setValue(value);
    else if (engine::ScrollRect* scroll = scrollRect.get()) scroll->setVerticalNormalizedPosition(value);
}

void AssetBar::SetVerticalScrolling(bool on) {
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->vertical = on;
}

void AssetBar::ShowArrows(bool show) {
    // Arrows already in the wanted state are left alone, so repeated calls do not activate them
    // again.
    for (engine::Button* arrow : {assetbarBtnUp.get(), assetbarBtnDown.get()})
        if (arrow && arrow->gameObject()->activeSelf() != show) arrow->gameObject()->setActive(show);
}

// Keeps the list still while an item is pulled out of it: scrolling is locked and leftover
// movement stopped. InventoryObjectReleased has to follow, or the list stays locked.
void AssetBar::InventoryObjectPulled() {
    SetVerticalScrolling(false);
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->stopMovement();
}

void AssetBar::InventoryObjectReleased() {
    // Computed anew rather than restored, because the drag may have used up an entry. If all
    // entries now fit, the list also returns to the top.
    const bool scrolls = getNumberOfActiveAssets() > numberOfAssetsSeen;
    SetVerticalScrolling(scrolls);
    ShowArrows(scrolls);
    if (!scrolls) SetScrollValue(1);
    RefreshLayout();
}

void AssetBar::RefreshLayout() {
    if (engine::GameObject* content = ContentObj.get())
        if (auto* layout = content->getComponent<engine::VerticalLayoutGroup>()) layout->layout();
}

engine::Vec3 AssetBar::GetTopAssetbarPos() const { return WorldPositionOf(topPosition.get()); }

void AssetBar::AssetbarMovedDisableName() {
    SingleLevelController* rules = SingleLevelController::instance.get();
    engine::ScrollRect* scroll = scrollRect.get();
    if (rules && scroll) rules->AssetbarMovedDisableItemName(scroll->velocity);
}

// --- keyboard and gamepad ---------------------------------------------------------------------

void AssetBar::SelectAssetFromKeyboard(bool down) {
    // Rebuilt on each key press from the content's children, so stepping follows their order on
    // the bar and not that of listOfAssets.
    currentAssetsCollection.clear();
    if (engine::GameObject* content = ContentObj.get())
        for (engine::GameObject* child : content->children()) {
            auto* entry = child->getComponent<InventoryObjectCollection>();
            // An entry with a counter is passed over until it is complete.
            if (entry && child->activeSelf() && (!entry->hasCounter || entry->isComplete()))
                currentAssetsCollection.emplace_back(entry);
        }
    const int size = static_cast<int>(currentAssetsCollection.size());
    if (size == 0) return;
    // The index wraps both ways: with 3 entries, down from 2 gives 3 and so 0, up from 0 gives -1
    // and so 2. Each branch tests both bounds to catch an index left from a longer list.
    if (down) {
        ++selectedIndex_;
        if (selectedIndex_ >= size || selectedIndex_ < 0) selectedIndex_ = 0;
    } else {
        --selectedIndex_;
        if (selectedIndex_ < 0 || selectedIndex_ >= size) selectedIndex_ = size - 1;
    }
    InventoryObjectCollection* entry = currentAssetsCollection[selectedIndex_].get();
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
        events->inventorySelectShowName.raise(entry);
    // Toggles as a click does: with a single entry, the next key press lands on it again and
    // deselects it.
    Select(entry->gameObject(), true);
}

// More than a test: when it returns true, the entry has been clicked. It acts on the entry of the
// last keyboard step, while `selected` only has to be set.
bool AssetBar::canClickOnAsset() {
    if (!selected) return false;
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(currentAssetsCollection.size())) return false;
    InventoryObjectCollection* entry = currentAssetsCollection[selectedIndex_].get();
    // The list dates from the last key press, so the entry may have been hidden or destroyed
    // since.
    if (!entry || !entry->gameObject()->activeSelf()) return false;
    auto* selectable = entry->gameObject()->getComponent<SelectableInventoryObject>();
    if (!selectable || !selectable->canOpenAsset()) return false;
    selectable->Click();
    return true;
}

// --- zoom zones and the auto-finish button ------------------------------------------------

void AssetBar::MoveCloseButtonTo(const engine::GameObject* place, bool xOnly) {
    engine::GameObject* button = closeZoomZone.get();
    if (!button || !place) return;
    auto* from = place->getComponent<engine::RectTransform>();
    auto* to = button->getComponent<engine::RectTransform>();
    // Between two rects the anchors are copied too, because anchoredPosition is relative to them.
    // With xOnly the button keeps its anchors and its y.
    if (from && to) {
        if (xOnly) {
            to->anchoredPosition.x = from->anchoredPosition.x;
        } else {
            to->anchorMin = from->anchorMin;
            to->anchorMax = from->anchorMax;
            to->anchoredPosition = from->anchoredPosition;
        }
        return;
    }
    // Without rects on both sides world positions are used, and the button keeps its own z.
    engine::Vec3 p = button->transform().position();
    const engine::Vec3 target = place->transform().position();
    p.x = target.x;
    if (!xOnly) p.y = target.y;
    button->transform().setPosition(p);
}

// The banner place is also taken while a paper clue is held in a keypad-hint
// zone (the auto-finish button may show there); the "Medical" and "Dosije"
// zones then take the x of landscapeX.
void AssetBar::FadeBlackPanel(bool fade) {
    if (fade) {
        const ZoomZoneController* zones = ZoomZoneController::instance.get();
        const ZoomZoneClickObject* top = zones ? zones->GetLastZoomZoneClickObject() : nullptr;
        // Without an AdsManager this step is skipped and the button stays where it was last put.
        if (AdsManager* ads = AdsManager::instance.get()) {
            const bool clueBeside = RoomConstants::newKeypadPasscode && isPaperClueCollected() && top && top->isKeypadZoomZone();
            MoveCloseButtonTo(ads->IsBannerShownOnScreen() || clueBeside ? bannerXPos.get() : oldXPos.get(), false);
        }
        const std::string id = zones ? zones->GetOpenedZoomZoneId() : std::string();
        // Comes after the placement above so that only x is replaced and the y chosen there
        // remains.
        if (id.find("Medical") != std::string::npos || id.find("Dosije") != std::string::npos)
            MoveCloseButtonTo(landscapeX.get(), true);
        // Shown only after it has been placed, so it does not appear at its old position first.
        if (engine::GameObject* button = closeZoomZone.get()) button->setActive(true);
        if (ImageFade* panel = fadePanel.get()) panel->FadeIn();
    } else {
        // The button goes at once, while the panel still fades.
        if (engine::GameObject* button = closeZoomZone.get()) button->setActive(false);
        if (ImageFade* panel = fadePanel.get()) panel->FadeOut();
    }
}

// A clue counts only while its entry is shown; once RemoveAsset has hidden it, it no longer does.
bool AssetBar::isPaperClueCollected() const {
    for (const auto& handle : listOfAssets)
        if (const InventoryObjectCollection* entry = handle.get();
            entry && entry->isPaperClue && entry->gameObject()->activeSelf())
            return true;
    return false;
}

// Button and banner take turns: showing the button hides the banner, and each call with false asks
// for the banner again.
void AssetBar::SetAutoFinishButtonState(bool b) {
    if (engine::CanvasGroup* button = autoCompleteButton.get()) button->gameObject()->setActive(b);
    if (AdsManager* ads = AdsManager::instance.get()) {
        if (b) ads->HideBannerGameScreen();
        else ads->ShowBannerGameScreen();
    }
}

// Enters the code of the open auto-finish keypad; without one it only logs.
void AssetBar::AutoFinishButtonClicked() {
    if (PushButtonKeypad* keypad = PushButtonKeypad::OpenTarget()) keypad->AutoFinish();
    else engine::Log::info(kTag, "auto-finish pressed; no push-button keypad is open");
}

} // namespace game
