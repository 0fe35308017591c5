#pragma once
// A software pointer named "VirtualMouse". The game moves it and presses
// its buttons through the input queue (applied at the next Input phase, in
// order with every other device), or lets a gamepad stick move it and a pad
// button press its left button. It reads like a mouse, and it becomes the
// current pointer whenever it is used.

#include "engine/input/InputQueue.h"
#include "engine/input/Mouse.h"

namespace engine {

class Gamepad;

class VirtualMouse {
public:
    explicit VirtualMouse(InputQueue& queue) : queue_(queue) {}
    VirtualMouse(const VirtualMouse&) = delete;
    VirtualMouse& operator=(const VirtualMouse&) = delete;

    const Mouse& device() const { return mouse_; }
    Vec2 position() const { return mouse_.position(); }
    Vec2 delta() const { return mouse_.delta(); }
    const ButtonState& left() const { return mouse_.left(); }

    void moveTo(Vec2 position);
    void setButton(MouseButton button, bool down);

    // The current gamepad's stick moves the pointer at this speed at full
    // deflection (unscaled time); clickButton works as the left button.
    void driveWithStick(GamepadStick stick, float pixelsPerSecond, GamepadButton clickButton = GamepadButton::South);
    void stopDriving() { driving_ = false; }
    bool driving() const { return driving_; }
    // Keeps the pointer inside [0, size - 1]; a zero size means no limit.
    void setBounds(Vec2 screenSize) { bounds_ = screenSize; }

    // The input system's side, during the Input phase.
    void beginFrame() { mouse_.beginFrame(); }
    void applyMove(Vec2 position);
    void applyButton(MouseButton button, bool down) { mouse_.setButton(button, down); }
    // Returns true when the pad moved or clicked the pointer this frame.
    bool follow(const Gamepad* pad, float deltaTime);

private:
    Vec2 clamp(Vec2 p) const;

    InputQueue& queue_;
    Mouse mouse_{"VirtualMouse"};
    bool driving_ = false;
    GamepadStick stick_ = GamepadStick::Left;
    GamepadButton clickButton_ = GamepadButton::South;
    float speed_ = 0;
    Vec2 bounds_;
};

} // namespace engine
