/*
 * Takes pointer, zoom and button input from the front ends and hands it to mini-game controllers,
 * the interactable collection under the press, and event listeners such as the room camera. A
 * press fixes its target and baseline, holds go to that target, and release decides whether it was
 * a click. The input switch is shared through NewInputController, and turning it off ends a press
 * under way. Back, bumper, trigger and help buttons are routed by whether only the gameplay screen
 * is showing.
 */
#include "game/room/input/InputManager.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/hints/HintManager.h"
#include "game/level/minigame/MiniGameInputController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/level/scenes/MultipleScenesController.h"
#include "game/room/DraggableObject.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObject.h"
#include "game/room/camera/Background.h"
#include "game/room/input/NewInputController.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <typeinfo>

namespace game {

using engine::Vec2;
using engine::Vec3;

// A duplicate leaves before it touches the hooks or the shared instance, so the first hub keeps
// working.
void InputManager::awake() {
    if (instance && instance.get() != this) {
        engine::Log::warning("InputManager", "a second input hub destroys itself");
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
    miniGameInputControllers.clear();
    MiniGameInputController::registerHook.add(this, &InputManager::RegisterMiniGameController);
    MiniGameInputController::unregisterHook.add(this, &InputManager::UnregisterMiniGameController);
    // Controllers enabled before the hub woke.
    for (MiniGameInputController* c : gameObject()->world().findObjectsOfType<MiniGameInputController>())
        if (c->enabled()) RegisterMiniGameController(c);
}

void InputManager::start() {
    mainCam = engine::Camera::main();
    if (!mainCam) engine::Log::warning("InputManager", "no main camera; presses hit nothing");
}

void InputManager::onDestroy() {
    // Only the hub that owns the instance undoes the set-up; a destroyed duplicate must not clear
    // the state of the live one.
    if (instance.get() == this) {
        instance = nullptr;
        isZooming = false;
        MiniGameInputController::registerHook.remove(this, &InputManager::RegisterMiniGameController);
        MiniGameInputController::unregisterHook.remove(this, &InputManager::UnregisterMiniGameController);
    }
}

// Mini-game controllers.

void InputManager::RegisterMiniGameController(MiniGameInputController* controller) {
    if (!controller) return;
    engine::Handle<MiniGameInputController> h(controller);
    // A controller may arrive both through the hook and through the search in awake, so duplicates
    // are dropped; otherwise it would hear each event twice.
    if (std::find(miniGameInputControllers.begin(), miniGameInputControllers.end(), h) == miniGameInputControllers.end())
        miniGameInputControllers.push_back(h);
}

void InputManager::UnregisterMiniGameController(MiniGameInputController* controller) {
    engine::Handle<MiniGameInputController> h(controller);
    std::erase(miniGameInputControllers, h);
}

// Calls `fn` on the controllers registered when the event began, skipping
// any that were unregistered or destroyed before their turn.
template <class Fn>
void InputManager::forEachController(Fn fn) {
    // Handlers may register or unregister controllers while the event runs. The copy keeps the
    // loop valid, and the lookup in the live list below drops those that have left.
    const std::vector<engine::Handle<MiniGameInputController>> snapshot = miniGameInputControllers;
    for (const auto& h : snapshot) {
        MiniGameInputController* c = h.get();
        if (!c) continue;
        if (std::find(miniGameInputControllers.begin(), miniGameInputControllers.end(), h) == miniGameInputControllers.end())
            continue;
        fn(*c);
    }
}

bool InputManager::IsMiniGameAnimationInProgress() const {
    for (const auto& h : miniGameInputControllers)
        if (MiniGameInputController* c = h.get(); c && c->isAnimationActive) return true;
    return false;
}

// Only the controllers of the skipped mini-game hear it: those below a
// MinigameObject whose interactable name is the id.
void InputManager::MiniGameSkipped(const std::string& miniGameId) {
    forEachController([&](MiniGameInputController& c) {
        MinigameObject* owner = c.gameObject()->getComponentInParent<MinigameObject>();
        if (owner && owner->GetInteractableName() == miniGameId) c.MiniGameSkipped();
    });
}

// Pointer.

Vec3 InputManager::toWorld(Vec3 screen) const {
    engine::Camera* cam = mainCam.get();
    if (!cam) return {};
    return cam->screenToWorldPoint(screen);
}

engine::RaycastHit2D InputManager::hitTest(Vec3 screen) const {
    // Without a camera toWorld gives the origin, so testing on would hit whatever lies there.
    if (!mainCam) return {};
    Vec3 w = toWorld(screen);
    // A ray of zero length tests the single point under the pointer.
    return engine::Physics2D::raycast({w.x, w.y}, {0, 0});
}

bool InputManager::IsPointerOverUI() {
    // The override wins even when there is no event system; without either, the pointer counts as
    // off the UI.
    if (forcePointerOverUI) return true;
    engine::EventSystem* events = engine::EventSystem::current();
    return events && events->isPointerOverGameObject();
}

InteractableCollection* InputManager::collectionUnder(Vec3 screen) const {
    // UI over the room hides collections from a press, while the mini-game controllers are still
    // told of it.
    if (IsPointerOverUI()) return nullptr;
    engine::RaycastHit2D hit = hitTest(screen);
    engine::GameObject* go = hit.gameObject();
    return go ? go->getComponent<InteractableCollection>() : nullptr;
}

void InputManager::Pressed(Vec3 position, bool isGamepad) {
    // A gamepad press opens the item selected in the bar when it can.
    if (isGamepad)
        if (AssetBar* bar = AssetBar::instance.get(); bar && bar->canClickOnAsset()) return;
    // The position, time and hit stored here are what release later compares against, so they are
    // set before any listener runs and could end the press.
    isPressed_ = true;
    forcedReleased_ = false;
    pressedPosition = position;
    pressedWorldPosition = toWorld(position);
    pressedTime_ = engine::Time::realtimeSinceStartup();
    pressedObject_ = hitTest(position);
    // Forces a new first sample; with the old one the camera would jump by the gap between two
    // drags.
    hasPanSample_ = false;
    // A press on the room background (or the zoom-zone blocker) leaves the hint alone.
    const engine::GameObject* hitObject = pressedObject_.gameObject();
    // A press that hits nothing also holds the hint; only a hit on a Background is exempt.
    if (!hitObject || !hitObject->getComponent<Background>())
        if (HintManager* hints = HintManager::instance.get()) hints->StopAndHoldHint(HintManager::HintBlockReason::MouseDown);

    Vec2 screen{position.x, position.y};
    forEachController([&](MiniGameInputController& c) { c.Pressed(screen, pressedObject_); });

    // Kept for the whole press, so drag and release reach the same collection even after the
    // pointer has left it.
    activeInteractableCollection_ = collectionUnder(position);
    if (InteractableCollection* collection = activeInteractableCollection_.get())
        for (InteractableObject* o : collection->ActiveInteractables()) o->MouseDown(position);
}

void InputManager::Holding(Vec3 position) {
    // The finger may still be down after a forced release; its holds are dropped until the next
    // press clears the flag.
    if (forcedReleased_) return;
    Vec2 screen{position.x, position.y};
    forEachController([&](MiniGameInputController& c) { c.Holding(screen); });
    if (InteractableCollection* collection = activeInteractableCollection_.get())
        for (InteractableObject* o : collection->ActiveInteractables()) o->MouseDrag(position);
}

void InputManager::Relesed(Vec3 position) { release(position, false); }

void InputManager::ForceRelease() {
    // Does nothing without an open press, so callers need not check first.
    if (isPressed_) release(GetMousePosition(), true);
}

// Ends a press for both the normal and the forced path. Mini-game controllers hear it before the
// interactables, and a forced end is never a click.
void InputManager::release(Vec3 position, bool forced) {
    if (releasing_) return; // a release caused by this release's own listeners
    if (forcedReleased_ && !forced) return; // this press was already ended
    releasing_ = true;
    isPressed_ = false;
    // After a forced end this stays true, so the real release that follows when the finger lifts
    // is ignored. A normal end clears it.
    forcedReleased_ = forced;
    if (HintManager* hints = HintManager::instance.get()) hints->RemoveBlockReason(HintManager::HintBlockReason::MouseDown);

    Vec3 world = toWorld(position);
    engine::RaycastHit2D hit = hitTest(position);
    Vec3 d = pressedWorldPosition - world;
    // A click needs hits at both ends or at neither, not necessarily on the same object, plus a
    // short enough time. The distance is left squared, so a clickDelta of 0.04 would allow less
    // than 0.2 world units.
    bool isClick = !forced && static_cast<bool>(hit) == static_cast<bool>(pressedObject_) &&
                   engine::Time::realtimeSinceStartup() - pressedTime_ < clickAllowedTime &&
                   d.x * d.x + d.y * d.y + d.z * d.z < clickDelta;

    Vec2 screen{position.x, position.y};
    forEachController([&](MiniGameInputController& c) { c.Released(screen, isClick, hit); });
    InteractableCollection* collection = activeInteractableCollection_.get();
    // Cleared before MouseUp is sent, so a collection that a listener makes active meanwhile is
    // not wiped afterwards.
    activeInteractableCollection_ = nullptr;
    if (collection)
        for (InteractableObject* o : collection->ActiveInteractables()) o->MouseUp(position, isClick);
    releasing_ = false;
}

Vec3 InputManager::GetMousePosition() const {
    Vec2 p = NewInputController::GetPointerPosition();
    return {p.x, p.y, 0};
}

// Input switch.

void InputManager::setInput(bool on) {
    NewInputController::inputEnabled = on;
    // The blocker is active exactly when input is off, so the two are switched together here.
    if (engine::GameObject* blocker = UI_blocker.get()) blocker->setActive(!on);
}

// Also the target of the timed blocks, which invoke it by name; renaming it means changing those
// strings too.
void InputManager::EnableInputs() {
    setInput(true);
    isForced_ = false;
}

void InputManager::DisableInputs() {
    setInput(false);
    // Comes after the switch, so listeners to the release already find input off.
    ForceRelease();
}

bool InputManager::isBlockerActive() const { return !NewInputController::inputEnabled; }

void InputManager::DisableInputsForDuration(float seconds) {
    // A forced block cannot be shortened or replaced by an ordinary one.
    if (isForced_) return;
    // The negated test catches NaN as well as negative values.
    if (!(seconds >= 0)) {
        engine::Log::warning("InputManager", "DisableInputsForDuration: bad duration, using 0");
        seconds = 0;
    }
    DisableInputs();
    // The newest call sets the end: a 5 second block followed 2 seconds later by a 1 second one
    // ends at 3 seconds, not 5.
    cancelInvoke("EnableInputs");
    invoke("EnableInputs", seconds);
}

void InputManager::ForceDisableInputsForDuration(float seconds) {
    if (!(seconds >= 0)) {
        engine::Log::warning("InputManager", "ForceDisableInputsForDuration: bad duration, using 0");
        seconds = 0;
    }
    // Holds off ordinary timed blocks until EnableInputs clears it. Another forced call still
    // replaces the timer.
    isForced_ = true;
    DisableInputs();
    cancelInvoke("EnableInputs");
    invoke("EnableInputs", seconds);
}

void InputManager::DisableInputsForAnimationTime(const engine::AnimationClip* clip) {
    DisableInputsForAnimationTime(clip, 1);
}

void InputManager::DisableInputsForAnimationTime(const engine::AnimationClip* clip, float speed) {
    if (!clip || !(speed > 0)) {
        engine::Log::warning("InputManager", "DisableInputsForAnimationTime: no clip or a bad speed, using 0");
        // Still goes through the timed block with zero length, so a held press is ended here too
        // unless a forced block is running.
        DisableInputsForDuration(0);
        return;
    }
    // A 3 second clip played at speed 1.5 blocks input for 2 seconds.
    DisableInputsForDuration(clip->duration() / speed);
}

// Queries.

bool InputManager::isHoldingSomething() const {
    InteractableCollection* collection = activeInteractableCollection_.get();
    if (!collection) return false;
    for (InteractableObject* o : collection->ActiveInteractables())
        if (typeid(*o) == typeid(DraggableObject)) return true;
    return false;
}

void InputManager::SetActiveInteractableCollection(InteractableCollection* collection) {
    // Redirects the rest of the current press: later drags and the release go to this collection.
    activeInteractableCollection_ = collection;
}

// Pan.

void InputManager::MoveWithInput() {
    // The static camera is preferred, since measuring through the camera being panned would mix
    // its own movement into the delta.
    engine::Camera* cam = staticCamera ? staticCamera.get() : mainCam.get();
    if (!cam) return;
    Vec3 point = cam->screenToWorldPoint(GetMousePosition());
    if (!hasPanSample_) {
        hasPanSample_ = true;
        panStartedPos_ = point;
        return;
    }
    // World points at x 2.0, 2.3 and 2.7 on successive calls send 0 at first, then 0.3 and 0.4.
    Vec3 delta = point - panStartedPos_;
    MoveCameraBy({delta.x, delta.y, 0});
    panStartedPos_ = point;
}

// Zoom.

void InputManager::StartZooming(Vec3 screenPoint) {
    // Listeners of zoomStarted still see isZooming as false; it turns true once they have all run.
    zoomStarted.raise(toWorld(screenPoint));
    isZooming = true;
}

void InputManager::ZoomBy(float value) { zoomBy.raise(value); }

void InputManager::ZoomEnded() {
    // Cleared first, so listeners of zoomEnded already see the zoom as over.
    isZooming = false;
    zoomEnded.raise();
}

void InputManager::OnTouchTwo(Vec2 one, Vec2 two) {
    // Both distances start equal. Fingers at (100, 200) and (300, 400) put the zoom point at (200,
    // 300).
    distance_ = newDistance_ = (one - two).length();
    Vec2 mid = (one + two) * 0.5f;
    StartZooming({mid.x, mid.y, 0});
    skipFirstStep_ = true;
    ZoomBy(0);
}

bool InputManager::IsPinchBlockedAt(Vec2 screen) const {
    // With no camera nothing can be tested, and the pinch is let through.
    if (!mainCam) return false;
    Vec3 w = toWorld({screen.x, screen.y, 0});
    return static_cast<bool>(engine::Physics2D::raycast({w.x, w.y}, {0, 0}, engine::Physics2D::Infinity, PinchBlockMask));
}

void InputManager::OnTouchTwoZoom(Vec2 one, Vec2 two) {
    // Only the first finger is tested. A blocked step leaves distance_ as it was.
    if (IsPinchBlockedAt(one)) return;
    newDistance_ = (one - two).length();
    // The first step only renews the baseline, so movement between touch-down and this call does
    // not zoom.
    if (skipFirstStep_) {
        distance_ = newDistance_;
        skipFirstStep_ = false;
        return;
    }
    // Spreading the fingers from 200 to 230 pixels sends 30; pinching them together sends a
    // negative value.
    ZoomBy(newDistance_ - distance_);
    distance_ = newDistance_;
}

void InputManager::OnTouchTwoRelease() { ZoomEnded(); }

void InputManager::ZoomStarted(Vec2 value) {
    if (value.y == 0 || !IsZoomEnabled() || isHoldingSomething() || !UIManager::GameplayOnlyActive()) return;
    Vec3 pointer = GetMousePosition();
    // On a screen 1000 pixels wide, a pointer at 880 or farther right starts no zoom.
    if (!(pointer.x < 0.88f * static_cast<float>(engine::Screen::width()))) return;
    if (!isZooming) StartZooming(pointer);
    // The step that starts the zoom is also its first movement.
    zoom(value);
}

void InputManager::zoom(Vec2 value) {
    // Eases toward the scaled input in unscaled time, so zooming is independent of the time scale.
    // A 0.01 second frame goes half the way: from 0 with value.y 1 it sends 65, then 97.5. From
    // 0.02 seconds on, it reaches the target at once.
    float t = std::clamp(engine::Time::unscaledDeltaTime() * 50.0f, 0.0f, 1.0f);
    previousZoomValue_ += (value.y * 130.0f - previousZoomValue_) * t;
    ZoomBy(previousZoomValue_);
}

void InputManager::OnZoom(Vec2 value) {
    if (isZooming) zoom(value);
}

void InputManager::ZoomEnd() {
    if (!isZooming) return;
    // Without this the next zoom would begin with the leftover speed of this one.
    previousZoomValue_ = 0;
    ZoomEnded();
}

// Buttons. Over the plain gameplay screen, back closes the top zoom zone
// (unless a mini-game animates or input is off) instead of reaching the dialogs.

namespace {

ZoomZoneController* zoneOverGameplay() {
    ZoomZoneController* zones = ZoomZoneController::instance.get();
    return zones && zones->isSomethingOpened() && UIManager::GameplayOnlyActive() ? zones : nullptr;
}

} // namespace

void InputManager::SystemBackDownButton() {
    // With a zone open the down event is swallowed; SystemBackButton deals with the zone.
    if (isPressed_ || LoadingPanel::loadingShown || zoneOverGameplay()) return;
    systemBackDownButton.raise();
}

void InputManager::SystemBackButton() {
    if (isPressed_ || LoadingPanel::loadingShown) return;
    ZoomZoneController* zones = zoneOverGameplay();
    if (!zones) {
        systemBackButton.raise();
        return;
    }
    // The button is used up even when the zone may not close, so it does not reach the dialogs
    // behind it.
    if (IsMiniGameAnimationInProgress() || isBlockerActive()) return;
    // True keeps the closed zone active, so it can be opened again.
    zones->CloseLastZoomZone(true);
}

void InputManager::InventoryUpButton(bool holding) {
    // With other UI showing, the button is passed on as a bumper event instead of moving the asset
    // bar's selection.
    if (!UIManager::GameplayOnlyActive()) {
        rightBumper.raise(holding);
        return;
    }
    if (AssetBar* bar = AssetBar::instance.get()) bar->SelectAssetFromKeyboard(true);
}

void InputManager::InventoryDownButton(bool holding) {
    if (!UIManager::GameplayOnlyActive()) {
        leftBumper.raise(holding);
        return;
    }
    if (AssetBar* bar = AssetBar::instance.get()) bar->SelectAssetFromKeyboard(false);
}

void InputManager::LeftTrigger() { Trigger(leftTriggerPressed); }

void InputManager::RightTrigger() { Trigger(rightTriggerPressed); }

// Both triggers share this path: their own event goes out first, then the scene switch is asked
// for.
void InputManager::Trigger(engine::Event<>& pressed) {
    if (!UIManager::GameplayOnlyActive()) return;
    pressed.raise();
    if (MultipleScenesController* scenes = MultipleScenesController::instance.get()) scenes->ForceSwitchScene();
}

void InputManager::OnMoveLeftStickUI(Vec2 value) {
    // A stick at rest raises nothing, so listeners are not told when it returns to the centre.
    if (value.x != 0 || value.y != 0) onLeftStickMoveUI.raise(value);
}

void InputManager::OnMoveRightStickUI(Vec2 value) {
    if (value.x != 0 || value.y != 0) onRightStickMoveUI.raise(value);
}

void InputManager::UseHelpPress() {
    if (UIManager::GameplayOnlyActive()) useHelpPressButton.raise();
}

void InputManager::OnGamepadUsed(bool isOnInteract) {
    // The event carries only false; use that comes from an interact action is not reported.
    if (!isOnInteract) onGamepadUse.raise(false);
}

} // namespace game
