#pragma once
// A binding from an action to one device control. Gamepad controls read the
// current gamepad; pointer controls read the current pointer.
//
// Text form (case-insensitive): "keyboard/<Key>", "mouse/Left|Right|Middle",
// "gamepad/<GamepadButton>", "gamepad/LeftStick|RightStick",
// "gamepad/LeftTrigger|RightTrigger", "pointer/Position|Delta|Press".

#include "engine/input/InputTypes.h"
#include "engine/math/Vector.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class InputSystem;

enum class InputControlKind {
    Key, MouseButton, GamepadButton, GamepadStick, GamepadTrigger, PointerPosition, PointerDelta, PointerPress
};

// A control's value in the current frame.
struct ControlReading {
    Vec2 value;                 // one-axis controls use x
    bool actuated = false;      // pressed, past the threshold, or outside the dead zone
    bool pressedThisFrame = false;  // buttons only
    bool releasedThisFrame = false; // buttons only
    bool twoAxes = false;
    float magnitude() const { return twoAxes ? value.length() : std::fabs(value.x); }
};

class InputBinding {
public:
    static InputBinding key(Key k) { return {InputControlKind::Key, indexOf(k)}; }
    static InputBinding mouseButton(MouseButton b) { return {InputControlKind::MouseButton, indexOf(b)}; }
    static InputBinding gamepadButton(GamepadButton b) { return {InputControlKind::GamepadButton, indexOf(b)}; }
    // deadZone < 0: the pad's own dead zone.
    static InputBinding stick(GamepadStick s, float deadZone = -1);
    // The trigger counts as pressed above the threshold.
    static InputBinding trigger(GamepadTrigger t, float threshold = 0.5f);
    static InputBinding pointerPosition() { return {InputControlKind::PointerPosition, 0}; }
    static InputBinding pointerDelta() { return {InputControlKind::PointerDelta, 0}; }
    static InputBinding pointerPress() { return {InputControlKind::PointerPress, 0}; }

    // Null for an unknown device or control.
    static std::optional<InputBinding> parse(std::string_view path);
    std::string path() const;

    InputControlKind kind() const { return kind_; }
    int control() const { return control_; }
    float threshold() const { return threshold_; }
    float deadZone() const { return deadZone_; }
    void setThreshold(float t) { threshold_ = t; }
    void setDeadZone(float d) { deadZone_ = d; }

    ControlReading read(const InputSystem& input) const;

private:
    InputBinding(InputControlKind kind, int control) : kind_(kind), control_(control) {}

    InputControlKind kind_;
    int control_;
    float threshold_ = 0.5f;
    float deadZone_ = -1;
};

} // namespace engine
