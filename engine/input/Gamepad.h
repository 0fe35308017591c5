#pragma once
// One gamepad: buttons, two sticks and two triggers. Sticks read with a
// radial dead zone: below deadZoneMin the stick reads zero, above
// deadZoneMax it reads full length, and in between the length is rescaled.
// A pad's id is never reused, so a kept id cannot name a later pad.

#include "engine/input/ButtonState.h"
#include "engine/input/InputTypes.h"
#include "engine/math/Vector.h"

#include <array>
#include <string>

namespace engine {

class Gamepad {
public:
    Gamepad(int id, std::string name) : id_(id), name_(std::move(name)) {}

    int id() const { return id_; }
    const std::string& name() const { return name_; }

    // Invalid controls log an error and read as zero / never pressed.
    const ButtonState& button(GamepadButton b) const;
    Vec2 stick(GamepadStick s) const;    // with the dead zone
    Vec2 stickRaw(GamepadStick s) const; // as reported
    float trigger(GamepadTrigger t) const;
    Vec2 leftStick() const { return stick(GamepadStick::Left); }
    Vec2 rightStick() const { return stick(GamepadStick::Right); }

    void setDeadZone(float min, float max);
    float deadZoneMin() const { return deadZoneMin_; }
    float deadZoneMax() const { return deadZoneMax_; }
    static Vec2 applyDeadZone(Vec2 raw, float min, float max);

    void beginFrame();
    void setButton(GamepadButton b, bool down);
    // Axes are clamped to [-1, 1]; triggers to [0, 1].
    void setStick(GamepadStick s, Vec2 value);
    void setTrigger(GamepadTrigger t, float value);

private:
    int id_;
    std::string name_;
    std::array<ButtonState, static_cast<size_t>(GamepadButton::Count)> buttons_{};
    std::array<Vec2, static_cast<size_t>(GamepadStick::Count)> sticks_{};
    std::array<float, static_cast<size_t>(GamepadTrigger::Count)> triggers_{};
    float deadZoneMin_ = 0.15f;
    float deadZoneMax_ = 0.95f;
};

} // namespace engine
