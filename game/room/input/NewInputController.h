#pragma once
// The room's input front end on the engine's actions. It makes the map
// "Room" with its actions and bindings when it wakes, and drives the hub:
// the interact action (pointer press: the mouse's left button, the finger or
// the gamepad-driven virtual mouse, whichever the pointer follows) gives
// press and release at the pointer's position, and every frame while it is
// held a hold; the second finger runs a pinch; the right stick zooms;
// Escape is the back button; the bumpers repeat while held. Nothing reaches
// the hub while `inputEnabled` is off, except the start of a stick zoom.
// A press over an inventory bar item (the front UI element with an entry
// whose parent is named "Content") also goes to the item's active
// behaviours: down at the press, up at the release, and a click right
// after the up when the release comes within 0.2 s of game time.
// A second front end destroys its own object when it wakes.

#include "game/room/RoomStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputTypes.h"
#include "engine/math/Vector.h"


namespace engine {
class InputSystem;
}

namespace game {

class InputManager;
class InventoryObjectCollection;

class NewInputController : public engine::Behaviour {
public:
    static constexpr const char* MapName = "Room";

    static inline engine::Handle<NewInputController>& instance = roomStatics.newInputController;
    static inline bool& inputEnabled = roomStatics.inputEnabled;

    engine::Handle<engine::GameObject> virtualMouseGraphics;
    // Virtual mouse speed at full stick deflection, pixels per second.
    float virtualMouseSpeed = 900;
    float previousNextSpacing = 0.08f;
    // Hold time before a held next or previous button repeats, seconds.
    float nextPreviousHoldTime = 0.4f;

    void awake() override;
    void onDestroy() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;
    void update() override;

    // Screen pixels of the pointer; (0, 0) without a pointer device.
    static engine::Vec2 GetPointerPosition();
    bool isLastGamepadUsed() const { return lastDeviceUsed_ == engine::InputDeviceKind::Gamepad; }
    void SetVirtualMouseGraphic(bool shown);
    // The bar item under the pointer, or null.
    static InventoryObjectCollection* IsPointerOverAssetBarObject();
    bool IsInteracting() const { return isInteracting_; }

private:
    using Handler = void (NewInputController::*)(const engine::InputAction&, engine::InputActionPhase);

    void bindActions(engine::InputSystem& input);
    void subscribe(engine::InputAction& action, Handler handler);
    void deviceCheck();
    void endInteract();
    void forceEndInteract();

    void OnInteract(const engine::InputAction& action, engine::InputActionPhase phase);
    void OnMoveUI(const engine::InputAction& action, engine::InputActionPhase phase);
    void OnMoveRightStickUI(const engine::InputAction& action, engine::InputActionPhase phase);
    void OnLook(const engine::InputAction& action, engine::InputActionPhase phase);
    void OnNext(const engine::InputAction& action, engine::InputActionPhase phase);
    void OnPrevious(const engine::InputAction& action, engine::InputActionPhase phase);
    void OnBack(const engine::InputAction& action, engine::InputActionPhase phase);
    void LeftTrigger(const engine::InputAction& action, engine::InputActionPhase phase);
    void RightTrigger(const engine::InputAction& action, engine::InputActionPhase phase);
    void TouchTwo(const engine::InputAction& action, engine::InputActionPhase phase);
    void UseHelp(const engine::InputAction& action, engine::InputActionPhase phase);

    bool owner_ = false;
    engine::InputDeviceKind lastDeviceUsed_ = engine::InputDeviceKind::None;
    bool isInteracting_ = false;
    bool isNextHold_ = false;
    bool isPreviousHold_ = false;
    bool isLooking_ = false;
    bool isMovingLeftStickUI_ = false;
    bool isMovingRightStickUI_ = false;
    bool isHoldingTwoFingers_ = false;
    bool leftTriggerPressed_ = false;
    bool rightTriggerPressed_ = false;
    float nextTimeForNextPreviousHold_ = 0.08f;
    engine::Handle<InventoryObjectCollection> activeAssetBarObject_;
    double timeOfInteractStart_ = 0;
    engine::Vec2 touchOnePos_;
    engine::Vec2 touchTwoPos_;
};

} // namespace game
