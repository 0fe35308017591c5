/*
 * Animates a close-up zone and turns a click on a trigger into a request to the zone controller.
 * The click passes id and position to FindZoomZoneAndOpen, which moves the zone object there and
 * calls Open on it. Open and Close first update the controller's list of open zones, then start a
 * coroutine that scales and moves the content frame by frame to a size derived from that list. The
 * zones share the controller's moving flag: it is set before an animation and cleared at its end,
 * and Open and Close do nothing while it is set.
 */
#include "game/room/zoom/ZoomZoneClickObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Instantiate.h"
#include "game/ads/AdsManager.h"
#include "game/room/RoomStatics.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/room/DropSpotObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/room/input/InputManager.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/room/zoom/SkipAddingZoomZoneMaterial.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec3;

namespace {

// Added to the animation time in the input block of a close: with a time of 0.2 the block is
// requested for 0.3 seconds, though CloseAnimation enables input itself when it ends.
constexpr float kCloseExtraInputBlock = 0.1f;
constexpr float kFourThreeSize = 0.75f;
// Shrinks the sideways shift on 4:3 screens: an xOffset of 1.4 becomes 1.0.
constexpr float kFourThreeOffsetDivisor = 1.4f;
// A shift larger than this, to either side, makes Open tell the controller to skip its depth and
// minigame update.
constexpr float kSkipDepthFixOffset = 0.1f;
enum Marker { OnOpen, FullyOpen, OnClose };

// A blend without clamping: a = 1.1 lands a tenth of the way past the target. Callers that must
// not overshoot clamp a first.
Vec3 scaled(Vec3 from, Vec3 to, float a) { return from + (to - from) * a; }

} // namespace

// The first child is taken as the content, so the order of children in the data matters. Callers
// check the result for null.
engine::GameObject* ZoomZoneClickObject::Content() const { return gameObject()->child(0); }

void ZoomZoneClickObject::start() {
    // Cleared first, so running start again does not list a drop spot twice.
    allDropSpots.clear();
    for (DropSpotObject* spot : gameObject()->getComponentsInChildren<DropSpotObject>(true)) allDropSpots.emplace_back(spot);
    TakeManagerValues();
    const ZoomZoneController* manager = ZoomZoneController::instance.get();
    if (engine::GameObject* content = Content()) {
        content->transform().setLocalPosition({});
        startPos = content->transform().position();
        const bool framed = !craftingObject && zoomZoneId != "Aquarium" && !noFrame &&
                            !gameObject()->getComponent<InventoryObjectCollection>();
        if (framed && manager && manager->zoomZoneFrame) {
            // The frame hangs under the content, so it grows, moves and hides with it and the
            // animations need not handle it.
            engine::GameObject* frame = engine::instantiate(*manager->zoomZoneFrame.get(), content);
            frame->transform().setLocalPosition({});
            frame->transform().setLocalRotation({});
        }
    }
    Vec3 own = gameObject()->transform().localPosition();
    own.z = 0;
    gameObject()->transform().setLocalPosition(own);
    if (manager) time = manager->zoomZoneOpenCloseSpeed;
}

// Copies the scale step and screen shape. Only start and ForceOpenZoomZone call this, so a later
// change in the controller reaches this object when one of them runs again. Without a controller
// the current values stay.
void ZoomZoneClickObject::TakeManagerValues() {
    if (const ZoomZoneController* manager = ZoomZoneController::instance.get()) {
        zoomZoneScaleMultiplier = manager->zoomZoneScaleMultiplier;
        fourThreeController = manager->isFourThree();
    }
}

void ZoomZoneClickObject::InteractableClicked(Vec3) {
    const AssetBar* bar = AssetBar::instance.get();
    const engine::GameObject* selected = bar ? bar->selected.get() : nullptr;
    // The match is case-sensitive and finds the text anywhere in the selected item's name; such a
    // click is dropped before the controller hears of it.
    if (selected && selected->name().find("Kljuc") != std::string::npos && zoomZoneId == "Aquarium") return;
    if (ZoomZoneController* manager = ZoomZoneController::instance.get())
        manager->FindZoomZoneAndOpen(zoomZoneId, gameObject()->transform().position(), false, 0);
}

void ZoomZoneClickObject::ForceOpenZoomZone() {
    if (!ZoomZoneController::instance) return;
    TakeManagerValues();
    InteractableClicked({});
}

void ZoomZoneClickObject::CompleteMinigame() {
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get()) events->completeMinigame.raise(this);
}

// The first enabled minigame decides alone; later ones are not looked at, and a zone without an
// enabled one is no keypad zone.
bool ZoomZoneClickObject::isKeypadZoomZone() const {
    for (const MinigameObject* minigame : gameObject()->getComponentsInChildren<MinigameObject>(false))
        if (minigame->enabled()) return minigame->keypadHint;
    return false;
}

void ZoomZoneClickObject::RaiseMarkers(int which) {
    for (SkipAddingZoomZoneMaterial* marker : gameObject()->getComponentsInChildren<SkipAddingZoomZoneMaterial>(true)) {
        if (which == OnOpen) marker->onOpen.invoke();
        else if (which == FullyOpen) marker->fullyOpen.invoke();
        else marker->onClose.invoke();
    }
}

// 1 for the first open zone, one scale step less for each zone below it.
float ZoomZoneClickObject::TargetScale(size_t zonesBelow) const {
    // With a step of 0.08, a zone with two others below it gets 1 - 0.16 = 0.84.
    return canScaleZoomZone ? 1.0f - zoomZoneScaleMultiplier * static_cast<float>(zonesBelow) : 1.0f;
}

// A direct child named "xPosition" marks where the close button goes.
void ZoomZoneClickObject::PlaceCloseButton() {
    for (engine::GameObject* child : gameObject()->children()) {
        if (child->name() != "xPosition") continue;
        // The marker only lends its position, so it is hidden. The search ends at the first match,
        // even if there is no button to move.
        child->setActive(false);
        if (const AssetBar* bar = AssetBar::instance.get())
            if (engine::GameObject* button = bar->closeZoomZone.get())
                button->transform().setPosition(child->transform().position());
        return;
    }
}

// Called on the zone uncovered by a close, because the close button still sits where the closed
// zone put it.
void ZoomZoneClickObject::Refresh() {
    const ZoomZoneController* manager = ZoomZoneController::instance.get();
    if (manager && manager->useCustomPositionForCloseButton) PlaceCloseButton();
}

// --- opening -------------------------------------------------------------------------------------

void ZoomZoneClickObject::Open(float xOffset) {
    ZoomZoneController* manager = ZoomZoneController::instance.get();
    // A request made while another zone animates is dropped, not queued.
    if (isOpened || !manager || manager->isMoving()) return;
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get()) events->zoomZoneOpened.raise(this);
    RoomConstants::zzOpenEvent.raise();
    if (AssetBar* bar = AssetBar::instance.get()) bar->Deselect(true, true);
    if (manager->useCustomPositionForCloseButton) PlaceCloseButton();
    manager->SetMoving(true);
    // Has to come before the animation starts: OpenAnimation reads its depth from the list this
    // call extends.
    manager->Add(this, std::abs(xOffset) > kSkipDepthFixOffset);
    // Read after the zone was moved to its trigger and after Add, which can change the content's
    // z. Closing shrinks back to this x and y.
    if (engine::GameObject* content = Content()) startPos = content->transform().position();
    if (tempCor.isRunning()) stopRoutine(tempCor);
    tempCor = startRoutine(OpenAnimation(xOffset));
    RaiseMarkers(OnOpen);
    if (manager->zoomZones.size() <= 1)
        if (AssetBar* bar = AssetBar::instance.get()) bar->FadeBlackPanel(true);
}

engine::Routine ZoomZoneClickObject::OpenAnimation(float xOffset) {
    ZoomZoneController* manager = ZoomZoneController::instance.get();
    engine::GameObject* content = Content();
    if (!manager || !content) {
        // Open has already set the flag; left set, it would block further opening and closing.
        if (manager) manager->SetMoving(false);
        co_return;
    }
    if (InputManager* hub = InputManager::instance.get()) hub->DisableInputsForDuration(time);
    // This zone is already in the list, so the zones below it are one fewer. The empty check keeps
    // the unsigned subtraction from wrapping.
    const float target = TargetScale(manager->zoomZones.empty() ? 0 : manager->zoomZones.size() - 1);
    if (SoundManager* sounds = SoundManager::instance.get())
        sounds->PlaySound(overrideOpenSound ? openSound : SoundItem::ZoomZoneOpen);
    float clock = 0.01f;
    content->setActive(true);
    content->transform().setLocalScale(zeroFix);

    // Keeps the z set by the depth fix; the animation moves the content in x and y.
    Vec3 centre{0, 0, content->transform().position().z};
    if (const CameraMoveController* camera = CameraMoveController::instance.get()) {
        const float bound = camera->getMaxXAtZero(camera->GetStartOrtographicSize());
        // The view centre is limited to the camera's range at its starting size. A bound of zero
        // or less gives 0, as std::clamp needs its low limit not to exceed the high one.
        centre.x = bound > 0 ? std::clamp(camera->GetMainCamPos().x, -bound, bound) : 0.0f;
    }
    if (const AdsManager* ads = AdsManager::instance.get(); ads && ads->IsBannerShownOnScreen()) centre.y = 1;
    if (RoomConstants::newKeypadPasscode) {
        AssetBar* bar = AssetBar::instance.get();
        if (isKeypadZoomZone() && bar && bar->isPaperClueCollected()) {
            centre.y = 1;
            bar->SetAutoFinishButtonState(true);
        }
        centre.x += manager->isFourThree() ? xOffset / kFourThreeOffsetDivisor : xOffset;
    }
    isOpened = true;
    const float size = fourThreeController ? kFourThreeSize : 1.0f;
    // The depth and screen factors multiply: 0.84 at the third depth on a 4:3 screen gives 0.84 *
    // 0.75 = 0.63.
    const Vec3 full = Vec3{1, 1, 1} * (size * target);
    while (clock < time) {
        const float a = manager->zoomZoneCurve.evaluate(clock / time);
        content->transform().setLocalScale(scaled(zeroFix, full, a));
        // A curve that rises above 1 may make the content swell past its full size, but the clamp
        // stops it from sliding past the centre.
        content->transform().setPosition(scaled(startPos, centre, std::clamp(a, 0.0f, 1.0f)));
        clock += engine::Time::deltaTime();
        co_await engine::NextFrame{};
        // The controller may have been destroyed during the wait, so it is fetched anew each
        // frame.
        if (!(manager = ZoomZoneController::instance.get())) co_return;
    }
    RaiseMarkers(FullyOpen);
    // The loop ends before the curve's last point is applied, so the exact end values are set
    // here.
    content->transform().setPosition(centre);
    content->transform().setLocalScale(full);
    content->setActive(true);
    // Cleared before the event is raised, so a listener can open or close a zone straight away.
    manager->SetMoving(false);
    manager->zoomZoneAnimationFinished.raise();
    if (InputManager* hub = InputManager::instance.get()) hub->EnableInputs();
}

// --- closing -------------------------------------------------------------------------------------

void ZoomZoneClickObject::Close(bool isActiveZoomZone) {
    ZoomZoneController* manager = ZoomZoneController::instance.get();
    if (!isOpened || !manager || manager->isMoving()) return;
    if (!isActiveZoomZone) {
        isActive = false;
        if (auto* collection = gameObject()->getComponent<InteractableCollection>()) collection->HandleZZActiveStateChanged(false);
        if (auto* collider = gameObject()->getComponent<engine::Collider2D>()) collider->setEnabled(false);
    }
    manager->SetMoving(true);
    // Removes the zone before the animation starts, because CloseAnimation takes the remaining
    // list size as its depth.
    manager->Remove(this);
    // Remove has just changed the content's depth. Taking over that z keeps the shrinking content
    // on one plane, while x and y still lead back to the trigger.
    if (engine::GameObject* content = Content()) startPos.z = content->transform().position().z;
    if (tempCor.isRunning()) stopRoutine(tempCor);
    tempCor = startRoutine(CloseAnimation());
    RaiseMarkers(OnClose);
    if (manager->zoomZones.empty())
        if (AssetBar* bar = AssetBar::instance.get()) bar->FadeBlackPanel(false);
}

engine::Routine ZoomZoneClickObject::CloseAnimation() {
    ZoomZoneController* manager = ZoomZoneController::instance.get();
    engine::GameObject* content = Content();
    if (!manager || !content) {
        if (manager) manager->SetMoving(false);
        co_return;
    }
    if (isKeypadZoomZone())
        if (AssetBar* bar = AssetBar::instance.get()) bar->SetAutoFinishButtonState(false);
    if (InputManager* hub = InputManager::instance.get()) hub->DisableInputsForDuration(time + kCloseExtraInputBlock);
    // No minus one here, unlike opening: this zone has left the list. A third zone sees 2 both
    // times, so it starts shrinking from the size it opened to.
    const float target = TargetScale(manager->zoomZones.size());
    if (SoundManager* sounds = SoundManager::instance.get())
        sounds->PlaySound(overrideCloseSound ? closeSound : SoundItem::ZoomZoneClose);
    content->setActive(true);
    isOpened = false;
    float clock = time;
    const Vec3 from = content->transform().position();
    const float size = fourThreeController ? kFourThreeSize : 1.0f;
    const Vec3 full = Vec3{1, 1, 1} * (size * target);
    // The clock runs down from time, so the opening curve is played backwards. A time below 0.01
    // skips the loop, and with it the division.
    while (clock >= 0.01f) {
        const float a = manager->zoomZoneCurve.evaluate(clock / time);
        content->transform().setLocalScale(scaled(zeroFix, full, a));
        content->transform().setPosition(scaled(startPos, from, std::clamp(a, 0.0f, 1.0f)));
        clock -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
        if (!(manager = ZoomZoneController::instance.get())) co_return;
    }
    content->transform().setPosition(startPos);
    content->transform().setLocalScale(zeroFix);
    content->setActive(false);
    manager->SetMoving(false);
    if (InputManager* hub = InputManager::instance.get()) hub->EnableInputs();
}

} // namespace game
