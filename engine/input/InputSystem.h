#pragma once
// The engine's input: devices, the current pointer, actions, and the one
// queue every source feeds (real devices through SdlInputSource, tests and
// the test server through the inject* calls, the virtual mouse). Queued
// events are applied at the next Input phase of the frame loop, in order;
// then the virtual mouse follows its stick, the pointer is updated, and the
// actions are evaluated. Device state is then fixed for the rest of the frame.
//
// The system registers itself with the loop and becomes current; the loop
// must outlive it. Inject calls may come from any thread; everything else
// belongs to the main thread. Bad input is logged and dropped.

#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputQueue.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pointer.h"
#include "engine/input/Touchscreen.h"
#include "engine/input/VirtualMouse.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputSystem {
public:
    explicit InputSystem(FrameLoop& loop);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* current();

    // Devices.
    Touchscreen& touchscreen() { return touchscreen_; }
    const Touchscreen& touchscreen() const { return touchscreen_; }
    int touchCount() const { return touchscreen_.touchCount(); }
    const Touch& touch(int index) const { return touchscreen_.touch(index); }
    const Mouse& mouse() const { return mouse_; }
    const Keyboard& keyboard() const { return keyboard_; }
    bool backButtonDown() const { return keyboard_.backButtonDown(); }
    VirtualMouse& virtualMouse() { return virtualMouse_; }
    const VirtualMouse& virtualMouse() const { return virtualMouse_; }
    const Pointer& pointer() const { return pointer_; }

    // Gamepads, in the order they were added. Pointers are good for the
    // current frame; keep a pad's id across frames.
    int gamepadCount() const { return static_cast<int>(pads_.size()); }
    Gamepad* gamepadAt(int index);
    Gamepad* gamepad(int id);
    const Gamepad* gamepad(int id) const;
    // The pad used or added last; null without pads.
    const Gamepad* currentGamepad() const;
    Gamepad* currentGamepad();

    InputDeviceKind lastUsedDevice() const { return lastUsed_; }

    Event<const Gamepad&> gamepadAdded;
    Event<const Gamepad&> gamepadRemoved; // raised just before the pad goes
    Event<InputDeviceKind> lastUsedDeviceChanged; // at most once per frame

    // Actions. Maps are made on first use and live as long as the system.
    InputActionMap& actionMap(std::string_view name);
    InputActionMap* findActionMap(std::string_view name) const;
    int actionMapCount() const { return static_cast<int>(maps_.size()); }
    // "Map/Action", or "Action" for the first action of that name in any map.
    InputAction* findAction(std::string_view path) const;

    // Injection: queued, applied at the next Input phase.
    void inject(InputEvent event) { queue_.push(std::move(event)); }
    void injectTouch(int id, TouchPhase phase, Vec2 position);
    void injectMouseMove(Vec2 position);
    void injectMouseButton(MouseButton button, bool down);
    void injectMouseWheel(Vec2 delta);
    void injectKey(Key key, bool down);
    void injectText(std::string text);
    // Returns the new pad's id (never reused); the pad appears at the next Input phase.
    int addGamepad(std::string name = "Gamepad");
    void removeGamepad(int id);
    void injectGamepadButton(int id, GamepadButton button, bool down);
    void injectGamepadStick(int id, GamepadStick stick, Vec2 value);
    void injectGamepadTrigger(int id, GamepadTrigger trigger, float value);

private:
    void update();
    void apply(const InputEvent& event, double now);
    void apply(const TouchInput& e, double now);
    void apply(const MouseMoveInput& e, double now);
    void apply(const MouseButtonInput& e, double now);
    void apply(const MouseWheelInput& e, double now);
    void apply(const KeyInput& e, double now);
    void apply(const TextInput& e, double now);
    void apply(const GamepadAddedInput& e, double now);
    void apply(const GamepadRemovedInput& e, double now);
    void apply(const GamepadButtonInput& e, double now);
    void apply(const GamepadStickInput& e, double now);
    void apply(const GamepadTriggerInput& e, double now);
    void apply(const VirtualMouseMoveInput& e, double now);
    void apply(const VirtualMouseButtonInput& e, double now);
    Gamepad* padFor(int id, const char* what);
    void usedPad(const Gamepad& pad);
    void updatePointer();

    FrameLoop& loop_;
    int hookId_ = 0;
    InputQueue queue_;
    Touchscreen touchscreen_;
    Mouse mouse_{"Mouse"};
    Keyboard keyboard_;
    VirtualMouse virtualMouse_{queue_};
    Pointer pointer_;
    PointerKind pointerSource_ = PointerKind::None;
    std::vector<std::unique_ptr<Gamepad>> pads_;
    int currentPadId_ = -1;
    std::atomic<int> nextPadId_{1};
    InputDeviceKind lastUsed_ = InputDeviceKind::None;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    InputSystem* previous_ = nullptr;
};

} // namespace engine
