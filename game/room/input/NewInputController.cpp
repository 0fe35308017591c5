/*
 * Binds the room's input actions and passes them to the InputManager hub, along with the touches
 * and held inputs that update reads each frame. Some handlers act at once on a phase change;
 * others raise a flag, such as isLooking_ or isNextHold_, that update turns into repeated hub
 * calls. A pointer press opens in OnInteract, is fed by update while isInteracting_ is set, and
 * closes through endInteract or, when forced, forceEndInteract. The inputEnabled switch gates
 * update and most of the handlers' work, though some cancels still clear their flag while it is
 * off.
 */
#include "game/room/input/NewInputController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/room/input/InputManager.h"
#include "game/room/inventory/InventoryObject.h"
#include "game/room/inventory/InventoryObjectCollection.h"

namespace game {

using engine::InputAction;
using engine::InputActionPhase;
using engine::InputActionType;
using engine::InputBinding;

namespace {

// Looked up at each use and may be null, so callers test it before calling.
InputManager* hub() { return InputManager::instance.get(); }

engine::Vec3 at(engine::Vec2 p) { return {p.x, p.y, 0}; }

} // namespace

void NewInputController::awake() {
    // The first live instance wins. A later one destroys its own object and returns before owner_
    // is set, so its onDestroy leaves the shared handle alone.
    if (instance && instance.get() != this) {
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
    owner_ = true;
    inputEnabled = true;
    engine::InputSystem* input = engine::InputSystem::current();
    // The instance stays registered in this case, but no action is bound, and update returns early
    // for as long as there is no input system.
    if (!input) {
        engine::Log::error("NewInputController", "no input system; the room gets no input");
        return;
    }
    bindActions(*input);
    input->virtualMouse().setBounds({static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height())});
    // The left stick moves the virtual mouse. OnInteract reports a press from it as a gamepad
    // press when the gamepad was also the last device used.
    input->virtualMouse().driveWithStick(engine::GamepadStick::Left, virtualMouseSpeed, engine::GamepadButton::South);
}

void NewInputController::onDestroy() {
    if (owner_ && instance.get() == this) instance = nullptr;
}

void NewInputController::bindActions(engine::InputSystem& input) {
    engine::InputActionMap& map = input.actionMap(MapName);
    auto action = [&map](const char* name, InputActionType type, InputBinding binding) -> InputAction& {
        InputAction& a = map.addAction(name, type);
        // Clearing first leaves the given binding as the action's only one, whatever the action
        // held before.
        a.clearBindings();
        a.addBinding(binding);
        return a;
    };
    InputAction& interact = action("Interact", InputActionType::Button, InputBinding::pointerPress());
    InputAction& moveUI = action("LeftStickUI", InputActionType::Analog, InputBinding::stick(engine::GamepadStick::Left));
    // Two actions share the right stick: this one drives the camera zoom through OnLook, the next
    // one feeds the stick event for the UI.
    InputAction& look = action("RightStick", InputActionType::Analog, InputBinding::stick(engine::GamepadStick::Right));
    InputAction& lookUI = action("RightStickUI", InputActionType::Analog, InputBinding::stick(engine::GamepadStick::Right));
    InputAction& back = action("Back", InputActionType::Button, InputBinding::key(engine::Key::Escape));
    // This has to follow the helper call, which clears bindings. Escape and the East button then
    // both end in OnBack.
    back.addBinding(InputBinding::gamepadButton(engine::GamepadButton::East));
    InputAction& previous = action("Previous", InputActionType::Button,
                                   InputBinding::gamepadButton(engine::GamepadButton::LeftShoulder));
    // The hold time separates a tap from a repeat: OnPrevious steps once at Started, and
    // Performed, which comes after the hold, starts the repeat in update. Next works the same way.
    previous.setHold(nextPreviousHoldTime);
    InputAction& next = action("Next", InputActionType::Button,
                               InputBinding::gamepadButton(engine::GamepadButton::RightShoulder));
    next.setHold(nextPreviousHoldTime);
    InputAction& leftTrigger = action("LeftTrigger", InputActionType::Analog,
                                      InputBinding::trigger(engine::GamepadTrigger::Left, 0.05f));
    InputAction& rightTrigger = action("RightTrigger", InputActionType::Analog,
                                       InputBinding::trigger(engine::GamepadTrigger::Right, 0.05f));
    InputAction& help = action("UseHelp", InputActionType::Button,
                               InputBinding::gamepadButton(engine::GamepadButton::North));

    subscribe(interact, &NewInputController::OnInteract);
    subscribe(moveUI, &NewInputController::OnMoveUI);
    subscribe(look, &NewInputController::OnLook);
    subscribe(lookUI, &NewInputController::OnMoveRightStickUI);
    subscribe(back, &NewInputController::OnBack);
    subscribe(previous, &NewInputController::OnPrevious);
    subscribe(next, &NewInputController::OnNext);
    subscribe(leftTrigger, &NewInputController::LeftTrigger);
    subscribe(rightTrigger, &NewInputController::RightTrigger);
    subscribe(help, &NewInputController::UseHelp);
    map.enable();
}

// The listeners hold a handle, so they fall silent once this front end is gone.
void NewInputController::subscribe(InputAction& action, Handler handler) {
    engine::Handle<NewInputController> self(this);
    // Builds one listener per phase, so a single handler serves all three and gets the phase as an
    // argument.
    auto forward = [self, handler](InputActionPhase phase) {
        return [self, handler, phase](const InputAction& a) {
            NewInputController* c = self.get();
            // Tested at each event, so a disabled front end ignores input without unsubscribing. A
            // Canceled that comes in that time does not reach the handler, which is why onDisable
            // ends an open press itself.
            if (c && c->enabled() && c->gameObject()->activeInHierarchy()) (c->*handler)(a, phase);
        };
    };
    action.started.add(forward(InputActionPhase::Started));
    action.performed.add(forward(InputActionPhase::Performed));
    action.canceled.add(forward(InputActionPhase::Canceled));
}

// With no input system or no pointer the result is (0, 0), which a caller cannot tell from a
// pointer at the screen origin.
engine::Vec2 NewInputController::GetPointerPosition() {
    const engine::InputSystem* input = engine::InputSystem::current();
    if (!input || input->pointer().kind == engine::PointerKind::None) return {};
    return input->pointer().position;
}

void NewInputController::SetVirtualMouseGraphic(bool /*shown*/) {
    if (engine::GameObject* g = virtualMouseGraphics.get()) g->setActive(false);
}

void NewInputController::deviceCheck() {
    const engine::InputSystem* input = engine::InputSystem::current();
    lastDeviceUsed_ = input ? input->lastUsedDevice() : engine::InputDeviceKind::None;
    if (lastDeviceUsed_ == engine::InputDeviceKind::MouseKeyboard) SetVirtualMouseGraphic(false);
}

void NewInputController::OnInteract(const InputAction&, InputActionPhase phase) {
    if (!inputEnabled) return;
    InputManager* h = hub();
    if (phase == InputActionPhase::Started) {
        const engine::InputSystem* input = engine::InputSystem::current();
        bool isGamepad = input && input->pointer().kind == engine::PointerKind::VirtualMouse &&
                         input->lastUsedDevice() == engine::InputDeviceKind::Gamepad;
        // The hub gets the press even when it lands on an asset bar item; the item's own objects
        // are told in addition, below.
        if (h) h->Pressed(at(GetPointerPosition()), isGamepad);
        if (InventoryObjectCollection* item = IsPointerOverAssetBarObject()) {
            activeAssetBarObject_ = item;
            timeOfInteractStart_ = engine::Time::time();
            // A copy, so the loop stays valid if a handler changes the item's list.
            const std::vector<engine::Handle<InventoryObject>> behaviours = item->inventoryObjects;
            for (const auto& o : behaviours)
                if (o) o->OnPointerDownNewInput();
        }
        isInteracting_ = true;
    } else if (phase == InputActionPhase::Canceled) {
        endInteract();
    }
    deviceCheck();
}

void NewInputController::endInteract() {
    if (!isInteracting_) return;
    // Cleared before the hub call, so a forced end raised from inside that call returns at once
    // and the press closes a single time.
    isInteracting_ = false;
    if (InputManager* h = hub()) h->Relesed(at(GetPointerPosition()));
    // Read after the hub's release: an item destroyed by that release gives null here and gets no
    // callbacks.
    InventoryObjectCollection* item = activeAssetBarObject_.get();
    activeAssetBarObject_ = nullptr;
    if (!item) return;
    // Only the duration counts, not where the pointer is now: pressed at 10.0 s, a release at
    // 10.15 s is a click and one at 10.3 s is just a pointer up.
    const bool click = engine::Time::time() - timeOfInteractStart_ < 0.2f;
    // Handles: a behaviour's own handler may destroy the item.
    const std::vector<engine::Handle<InventoryObject>> behaviours = item->inventoryObjects;
    for (const auto& o : behaviours) {
        if (o) o->OnPointerUpNewInput();
        if (click && o) o->OnPointerClickNewInput();
    }
}

// Returns the first ray cast result that is an asset bar entry, or null. Other UI objects in front
// are skipped rather than blocking the entry. An entry counts only when its direct parent is named
// "Content", so renaming that object in the scene breaks the lookup.
InventoryObjectCollection* NewInputController::IsPointerOverAssetBarObject() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return nullptr;
    for (const engine::UiRaycastResult& r : events->raycastAll(GetPointerPosition())) {
        engine::GameObject* o = r.gameObject.get();
        if (!o) continue;
        InventoryObjectCollection* entry = o->getComponent<InventoryObjectCollection>();
        if (entry && o->parent() && o->parent()->name() == "Content") return entry;
    }
    return nullptr;
}

void NewInputController::OnMoveUI(const InputAction&, InputActionPhase phase) {
    if (!inputEnabled || phase != InputActionPhase::Performed) return;
    deviceCheck();
    // Only a flag is raised here; update reads the stick itself, so the hub gets a value each
    // frame and not just when the stick changes.
    isMovingLeftStickUI_ = true;
}

void NewInputController::OnMoveRightStickUI(const InputAction&, InputActionPhase phase) {
    if (!inputEnabled || phase != InputActionPhase::Performed) return;
    deviceCheck();
    isMovingRightStickUI_ = true;
}

// The zoom's start and end reach the hub even while input is off, so a zoom opened before a block
// is still closed. Only raising isLooking_, which makes update send the zoom steps, needs
// inputEnabled.
void NewInputController::OnLook(const InputAction& action, InputActionPhase phase) {
    InputManager* h = hub();
    if (phase == InputActionPhase::Started && h) h->ZoomStarted(action.readVec2());
    if (phase == InputActionPhase::Canceled) {
        isLooking_ = false;
        if (h) h->ZoomEnd();
        return;
    }
    if (inputEnabled) {
        deviceCheck();
        isLooking_ = true;
    }
}

void NewInputController::OnNext(const InputAction&, InputActionPhase phase) {
    // Cleared ahead of the inputEnabled test: a button let go during a block would otherwise go on
    // repeating once input returns.
    if (phase == InputActionPhase::Canceled) isNextHold_ = false;
    if (!inputEnabled) return;
    if (phase == InputActionPhase::Started) {
        // False marks the single step of a tap; update passes true for the steps of a held button.
        if (InputManager* h = hub()) h->InventoryUpButton(false);
    } else if (phase == InputActionPhase::Performed) {
        isNextHold_ = true;
    }
    deviceCheck();
}

void NewInputController::OnPrevious(const InputAction&, InputActionPhase phase) {
    // As in OnNext, the release must count even while input is off.
    if (phase == InputActionPhase::Canceled) isPreviousHold_ = false;
    if (!inputEnabled) return;
    if (phase == InputActionPhase::Started) {
        if (InputManager* h = hub()) h->InventoryDownButton(false);
    } else if (phase == InputActionPhase::Performed) {
        isPreviousHold_ = true;
    }
    deviceCheck();
}

void NewInputController::OnBack(const InputAction&, InputActionPhase phase) {
    if (!inputEnabled) return;
    InputManager* h = hub();
    // The down event goes out at the press and the back event itself at the release, so listeners
    // can tell the two apart.
    if (h && phase == InputActionPhase::Started) h->SystemBackDownButton();
    if (h && phase == InputActionPhase::Canceled) h->SystemBackButton();
    deviceCheck();
}

void NewInputController::LeftTrigger(const InputAction& action, InputActionPhase phase) {
    if (!inputEnabled) return;
    if (phase == InputActionPhase::Canceled) {
        leftTriggerPressed_ = false;
    } else if (action.readFloat() > 0.5f && !leftTriggerPressed_) {
        leftTriggerPressed_ = true;
        if (InputManager* h = hub()) h->LeftTrigger();
    }
    deviceCheck();
}

// The same latch as LeftTrigger with a flag of its own, so one trigger held down does not keep the
// other from firing.
void NewInputController::RightTrigger(const InputAction& action, InputActionPhase phase) {
    if (!inputEnabled) return;
    if (phase == InputActionPhase::Canceled) {
        rightTriggerPressed_ = false;
    } else if (action.readFloat() > 0.5f && !rightTriggerPressed_) {
        rightTriggerPressed_ = true;
        if (InputManager* h = hub()) h->RightTrigger();
    }
    deviceCheck();
}

void NewInputController::UseHelp(const InputAction&, InputActionPhase phase) {
    if (!inputEnabled || phase != InputActionPhase::Started) return;
    if (InputManager* h = hub()) h->UseHelpPress();
}

// Touches are read each frame: the second finger starts a pinch, and while
// two fingers are down the pinch replaces the hold.
void NewInputController::update() {
    if (!inputEnabled) return;
    engine::InputSystem* input = engine::InputSystem::current();
    InputManager* h = hub();
    if (!input || !h) return;

    // The lookups are used without a null test because these flags rise only in handlers that
    // bindActions has subscribed, so the actions exist by then. The names must match those given
    // there.
    if (isLooking_) h->OnZoom(input->findAction(std::string(MapName) + "/RightStick")->readVec2());
    if (isMovingLeftStickUI_) h->OnMoveLeftStickUI(input->findAction(std::string(MapName) + "/LeftStickUI")->readVec2());
    if (isMovingRightStickUI_) h->OnMoveRightStickUI(input->findAction(std::string(MapName) + "/RightStickUI")->readVec2());

    if (isNextHold_ || isPreviousHold_) {
        // Unscaled time keeps the repeat running at the same pace when game time is slowed or
        // stopped. With a spacing of 0.2 s and frames of 0.06 s the timer goes 0.14, 0.08, 0.02,
        // -0.04, so a step falls on the fourth frame and the count restarts at 0.2.
        nextTimeForNextPreviousHold_ -= engine::Time::unscaledDeltaTime();
        if (nextTimeForNextPreviousHold_ < 0) {
            nextTimeForNextPreviousHold_ = previousNextSpacing;
            // With both buttons held, next wins.
            if (isNextHold_) h->InventoryUpButton(true);
            else h->InventoryDownButton(true);
        }
    }

    const int count = input->touchCount();
    // A finger in its last frame is still in the touch count but is treated as up, so the stored
    // position stays the one from before the lift.
    const bool oneDown = count > 0 && !input->touch(0).ended();
    const bool twoDown = count > 1 && !input->touch(1).ended();
    if (oneDown) touchOnePos_ = input->touch(0).position;
    if (twoDown) touchTwoPos_ = input->touch(1).position;
    if (count > 0 && input->touch(0).ended() && InputManager::isZooming) h->ZoomEnded();
    // The flag turns the finger state into single start and release calls. On the starting frame
    // OnTouchTwo runs before the OnTouchTwoZoom at the end of update, so the hub has its start
    // before the first step.
    if (twoDown && !isHoldingTwoFingers_) {
        isHoldingTwoFingers_ = true;
        h->OnTouchTwo(touchOnePos_, touchTwoPos_);
    } else if (!twoDown && isHoldingTwoFingers_) {
        isHoldingTwoFingers_ = false;
        h->OnTouchTwoRelease();
    }
    if (isInteracting_ && !(oneDown && twoDown)) h->Holding(at(GetPointerPosition()));
    if (isHoldingTwoFingers_) h->OnTouchTwoZoom(touchOnePos_, touchTwoPos_);
}

// A press the device can no longer end is ended here, as a forced release.
void NewInputController::forceEndInteract() {
    if (!isInteracting_) return;
    isInteracting_ = false;
    // Dropped with no pointer up or click callbacks, so a forced end cannot count as a click on
    // the asset bar item.
    activeAssetBarObject_ = nullptr;
    if (InputManager* h = hub()) h->ForceRelease();
}

void NewInputController::onDisable() { forceEndInteract(); }

// Runs whichever value the pause flag has; when no press is open the call does nothing.
void NewInputController::onApplicationPause(bool) { forceEndInteract(); }

} // namespace game
