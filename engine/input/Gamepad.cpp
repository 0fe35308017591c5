/*
 * Keeps the last reported state of one pad and answers reads from it. Axes are clamped when stored
 * but kept without the dead zone, which stick() applies on reading, so a changed dead zone counts
 * from the next read. beginFrame() clears the buttons' edge flags and has to run before the
 * frame's setButton() calls, or their presses would be wiped; sticks and triggers hold their last
 * value until set again.
 */
#include "engine/input/Gamepad.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Has static lifetime, so that button() can return a reference even for an invalid control.
const ButtonState kReleased{};

// NaN would pass through std::clamp unchanged, so non-finite input becomes 0 first.
float clampAxis(float v, float lo) { return std::isfinite(v) ? std::clamp(v, lo, 1.0f) : 0.0f; }

} // namespace

const ButtonState& Gamepad::button(GamepadButton b) const {
    if (!isValid(b)) {
        Log::error("Input", "unknown gamepad button " + std::to_string(indexOf(b)));
        return kReleased;
    }
    return buttons_[static_cast<size_t>(b)];
}

Vec2 Gamepad::stickRaw(GamepadStick s) const {
    if (!isValid(s)) {
        Log::error("Input", "unknown gamepad stick " + std::to_string(indexOf(s)));
        return {};
    }
    return sticks_[static_cast<size_t>(s)];
}

Vec2 Gamepad::stick(GamepadStick s) const { return applyDeadZone(stickRaw(s), deadZoneMin_, deadZoneMax_); }

float Gamepad::trigger(GamepadTrigger t) const {
    if (!isValid(t)) {
        Log::error("Input", "unknown gamepad trigger " + std::to_string(indexOf(t)));
        return 0;
    }
    return triggers_[static_cast<size_t>(t)];
}

void Gamepad::setDeadZone(float min, float max) {
    // Written as a negated condition so that a NaN, for which comparisons are false, is refused
    // too.
    if (!(min >= 0 && max > min && max <= 1)) {
        Log::error("Input", "bad dead zone " + std::to_string(min) + ".." + std::to_string(max) + "; kept " +
                                std::to_string(deadZoneMin_) + ".." + std::to_string(deadZoneMax_));
        return;
    }
    deadZoneMin_ = min;
    deadZoneMax_ = max;
}

// Rescales the length and keeps the direction. With 0.15..0.95 a raw length of 0.55 gives (0.55 -
// 0.15) / 0.8 = 0.5; a corner push of (1, 1), length 1.41, is cut to length 1. When max is not
// above min there is no range to rescale, and anything past min reads full length.
Vec2 Gamepad::applyDeadZone(Vec2 raw, float min, float max) {
    float length = raw.length();
    if (length <= min || length <= 0) return {};
    float scaled = max > min ? std::min(1.0f, (length - min) / (max - min)) : 1.0f;
    return raw * (scaled / length);
}

void Gamepad::beginFrame() {
    for (ButtonState& b : buttons_) b.beginFrame();
}

void Gamepad::setButton(GamepadButton b, bool down) {
    if (!isValid(b)) {
        Log::error("Input", "unknown gamepad button " + std::to_string(indexOf(b)) + "; ignored");
        return;
    }
    buttons_[static_cast<size_t>(b)].set(down);
}

void Gamepad::setStick(GamepadStick s, Vec2 value) {
    if (!isValid(s)) {
        Log::error("Input", "unknown gamepad stick " + std::to_string(indexOf(s)) + "; ignored");
        return;
    }
    sticks_[static_cast<size_t>(s)] = {clampAxis(value.x, -1), clampAxis(value.y, -1)};
}

void Gamepad::setTrigger(GamepadTrigger t, float value) {
    if (!isValid(t)) {
        Log::error("Input", "unknown gamepad trigger " + std::to_string(indexOf(t)) + "; ignored");
        return;
    }
    triggers_[static_cast<size_t>(t)] = clampAxis(value, 0);
}

} // namespace engine
