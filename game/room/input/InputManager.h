#pragma once
// The room's pointer hub. Front ends call Pressed, Holding and Relesed with
// screen pixels (z 0). Each call goes first to every registered mini-game
// controller (over a copy of the list, so one that unregisters during the call
// neither skips nor repeats another), then to the active interactables of the
// collection that was under the pointer at the press. A release is a click
// when the press and release both hit something or both hit nothing, the
// press lasted under clickAllowedTime (real time) and the squared world
// distance is under clickDelta. Forced releases (ForceRelease, DisableInputs)
// are never clicks; a release arriving while one is dispatched is dropped, as
// are holds and releases after a forced release until the next press.
//
// The hub also owns the input switch (NewInputController::inputEnabled) with
// timed and forced blocks, turns pan samples and zoom gestures into camera
// requests (events), and raises the back button and gamepad button events.
// On the plain gameplay screen a gamepad trigger also switches a two-scene
// room to its other scene, as a tap on the switch does.

#include "game/room/RoomStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Camera.h"
#include "game/room/InteractableCollection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class AnimationClip;
} // namespace engine

namespace game {

class MiniGameInputController;

class InputManager : public engine::Behaviour {
public:
    using BoolEvent = engine::Event<bool>;
    using VectorTwoEvent = engine::Event<engine::Vec2>;

    static inline engine::Handle<InputManager>& instance = roomStatics.inputManager;
    static inline engine::Handle<engine::Camera>& mainCam = roomStatics.mainCam;
    static inline bool& isZooming = roomStatics.isZooming;
    // The room camera's zoom switch (off while an item is dragged).
    static inline bool& zoomEnabled = roomStatics.zoomEnabled;
    // Test seam: reports the pointer over the UI whatever the UI says.
    // Otherwise the UI event system's ray cast decides.
    static inline bool& forcePointerOverUI = roomStatics.forcePointerOverUI;

    engine::Handle<engine::Camera> staticCamera;
    engine::Handle<engine::GameObject> UI_blocker;
    float levelZ = 0;
    float clickAllowedTime = 0.25f;
    float clickDelta = 0.2f;
    engine::Vec3 pressedPosition;
    engine::Vec3 pressedWorldPosition;

    engine::Event<> systemBackButton;
    engine::Event<> systemBackDownButton;
    engine::Event<> useHelpPressButton;
    BoolEvent leftBumper;
    BoolEvent rightBumper;
    BoolEvent onGamepadUse;
    VectorTwoEvent onLeftStickMoveUI;
    VectorTwoEvent onRightStickMoveUI;
    engine::Event<> leftTriggerPressed;
    engine::Event<> rightTriggerPressed;

    // Camera requests: a world delta to move by (the camera moves the other
    // way), the world point to zoom toward, a zoom step (> 0 zooms in), the end.
    engine::Event<engine::Vec3> cameraMoveRequested;
    engine::Event<engine::Vec3> zoomStarted;
    engine::Event<float> zoomBy;
    engine::Event<> zoomEnded;

    std::vector<engine::Handle<MiniGameInputController>> miniGameInputControllers;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Mini-game controllers, in registration order; registering twice is a no-op.
    void RegisterMiniGameController(MiniGameInputController* controller);
    void UnregisterMiniGameController(MiniGameInputController* controller);
    void MiniGameSkipped(const std::string& miniGameId);
    bool IsMiniGameAnimationInProgress() const;

    // Pointer.
    void Pressed(engine::Vec3 position, bool isGamepad = false);
    void Holding(engine::Vec3 position);
    void Relesed(engine::Vec3 position);
    // Ends a held press at the current pointer position; never a click.
    void ForceRelease();
    engine::Vec3 GetMousePosition() const;
    bool IsMousePressed() const { return isPressed_; }
    static bool IsPointerOverUI();

    // Input switch.
    void EnableInputs();
    void DisableInputs();
    bool isBlockerActive() const;
    void DisableInputsForDuration(float seconds);
    void ForceDisableInputsForDuration(float seconds);
    // For the clip's length (over `speed`); no clip or a speed not above 0 blocks for 0 s.
    void DisableInputsForAnimationTime(const engine::AnimationClip* clip);
    void DisableInputsForAnimationTime(const engine::AnimationClip* clip, float speed);

    // Queries.
    bool isHoldingSomething() const;
    void SetActiveInteractableCollection(InteractableCollection* collection);
    InteractableCollection* ActiveInteractableCollection() const { return activeInteractableCollection_.get(); }

    // Pan.
    void PanStarted() { hasPanSample_ = false; }
    void PanEnded() { hasPanSample_ = false; }
    void MoveWithInput();
    void MoveCameraBy(engine::Vec3 delta) { cameraMoveRequested.raise(delta); }

    // Zoom.
    void StartZooming(engine::Vec3 screenPoint);
    void ZoomBy(float value);
    void ZoomEnded();
    bool IsZoomEnabled() const { return zoomEnabled; }
    // A finger on a collider of the pinch-blocking layer (9) starts no pinch step.
    bool IsPinchBlockedAt(engine::Vec2 screen) const;
    void OnTouchTwo(engine::Vec2 one, engine::Vec2 two);
    void OnTouchTwoZoom(engine::Vec2 one, engine::Vec2 two);
    void OnTouchTwoRelease();
    void ZoomStarted(engine::Vec2 value);
    void OnZoom(engine::Vec2 value);
    void ZoomEnd();

    // Buttons.
    void SystemBackDownButton();
    void SystemBackButton();
    void InventoryUpButton(bool holding);
    void InventoryDownButton(bool holding);
    void LeftTrigger();
    void RightTrigger();
    void OnMoveLeftStickUI(engine::Vec2 value);
    void OnMoveRightStickUI(engine::Vec2 value);
    void UseHelpPress();
    void OnGamepadUsed(bool isOnInteract);

private:
    void Trigger(engine::Event<>& pressed);

    static constexpr uint32_t PinchBlockMask = 1u << 9;

    void release(engine::Vec3 position, bool forced);
    engine::RaycastHit2D hitTest(engine::Vec3 screen) const;
    engine::Vec3 toWorld(engine::Vec3 screen) const;
    InteractableCollection* collectionUnder(engine::Vec3 screen) const;
    template <class Fn> void forEachController(Fn fn);
    void setInput(bool on);
    void zoom(engine::Vec2 value);

    bool isForced_ = false;
    bool isPressed_ = false;
    bool releasing_ = false;
    bool forcedReleased_ = false;
    double pressedTime_ = 0;
    engine::RaycastHit2D pressedObject_;
    engine::Vec3 panStartedPos_;
    bool hasPanSample_ = false; // a sample at the world origin is a sample too
    engine::Handle<InteractableCollection> activeInteractableCollection_;
    float distance_ = 0;
    float newDistance_ = 0;
    bool skipFirstStep_ = false;
    float previousZoomValue_ = 0;
};

} // namespace game
