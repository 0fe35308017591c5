/*
 * Feeds one Mouse from two sides: calls from the game are pushed to the input queue and take
 * effect later, while follow() writes to the mouse directly from the pad.
 */
#include "engine/input/VirtualMouse.h"

#include "engine/log/Log.h"
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <cmath>

namespace engine {

void VirtualMouse::moveTo(Vec2 position) { queue_.push(VirtualMouseMoveInput{position}); }

void VirtualMouse::setButton(MouseButton button, bool down) { queue_.push(VirtualMouseButtonInput{button, down}); }

void VirtualMouse::driveWithStick(GamepadStick stick, float pixelsPerSecond, GamepadButton clickButton) {
    if (!isValid(stick) || !isValid(clickButton) || !std::isfinite(pixelsPerSecond)) {
        Log::error("Input", "virtual mouse: bad stick, button or speed; not driven");
        driving_ = false;
        return;
    }
    driving_ = true;
    stick_ = stick;
    clickButton_ = clickButton;
    speed_ = pixelsPerSecond;
}

Vec2 VirtualMouse::clamp(Vec2 p) const {
    // Each axis is limited by itself: a size of 800 by 0 keeps x within 0 to 799 and leaves y
    // free.
    if (bounds_.x > 0) p.x = std::clamp(p.x, 0.0f, bounds_.x - 1);
    if (bounds_.y > 0) p.y = std::clamp(p.y, 0.0f, bounds_.y - 1);
    return p;
}

void VirtualMouse::applyMove(Vec2 position) { mouse_.moveTo(clamp(position)); }

bool VirtualMouse::follow(const Gamepad* pad, float deltaTime) {
    if (!driving_ || !pad) return false;
    bool used = false;
    Vec2 s = pad->stick(stick_);
    if (s != Vec2{}) {
        // Half deflection at 600 pixels per second over 0.02 seconds moves 6 pixels.
        applyMove(mouse_.position() + s * (speed_ * deltaTime));
        used = true;
    }
    const ButtonState& b = pad->button(clickButton_);
    // Only the press and release frames count as use; a held button doesn't.
    if (b.downThisFrame() || b.upThisFrame()) {
        mouse_.followButton(MouseButton::Left, b);
        used = true;
    }
    return used;
}

} // namespace engine
