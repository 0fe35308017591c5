/*
 * Connects control paths such as "keyboard/Escape" with live device state. parse() turns a path
 * into a kind and a control number, path() turns them back into text, and read() uses them to look
 * up the control in the input system. Whatever the device, read() gives the same kind of reading:
 * a value, whether it counts as actuated, and the press and release edges. An action can therefore
 * compare and mix its bindings without knowing the devices.
 */
#include "engine/input/InputBinding.h"

#include "engine/input/InputSystem.h"

#include <cctype>

namespace engine {

namespace {

bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast is needed because std::tolower is undefined for negative values, which a plain char
    // can hold.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Names only: the number forms parseEnum also accepts would turn "keyboard/3" into Key::D.
template <class E>
std::optional<E> controlByName(std::string_view name) {
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) return std::nullopt;
    return parseEnum<E>(name, true);
}

// The value tells only whether the button is down now. A tap within one frame reads 0 and not
// actuated, and can be seen only by its two edge flags.
ControlReading buttonReading(const ButtonState& b) {
    ControlReading r;
    r.value = {b.held() ? 1.0f : 0.0f, 0};
    r.actuated = b.held();
    r.pressedThisFrame = b.downThisFrame();
    r.releasedThisFrame = b.upThisFrame();
    return r;
}

} // namespace

InputBinding InputBinding::stick(GamepadStick s, float deadZone) {
    InputBinding b{InputControlKind::GamepadStick, indexOf(s)};
    b.deadZone_ = deadZone;
    return b;
}

InputBinding InputBinding::trigger(GamepadTrigger t, float threshold) {
    InputBinding b{InputControlKind::GamepadTrigger, indexOf(t)};
    b.threshold_ = threshold;
    return b;
}

// Splits at the first slash, so "pointer/Press" becomes device "pointer" and control "Press". A
// path without a slash, an unknown device or an unknown control gives an empty result.
std::optional<InputBinding> InputBinding::parse(std::string_view path) {
    size_t slash = path.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    std::string_view device = path.substr(0, slash);
    std::string_view control = path.substr(slash + 1);
    if (sameText(device, "keyboard")) {
        if (auto k = controlByName<Key>(control)) return key(*k);
    } else if (sameText(device, "mouse")) {
        if (auto b = controlByName<MouseButton>(control)) return mouseButton(*b);
    } else if (sameText(device, "gamepad")) {
        // The three gamepad enums share one prefix, so the order decides: a name found among the
        // buttons is not looked up as a stick or trigger.
        if (auto b = controlByName<GamepadButton>(control)) return gamepadButton(*b);
        if (auto s = controlByName<GamepadStick>(control)) return stick(*s);
        if (auto t = controlByName<GamepadTrigger>(control)) return trigger(*t);
    } else if (sameText(device, "pointer")) {
        if (sameText(control, "Position")) return pointerPosition();
        if (sameText(control, "Delta")) return pointerDelta();
        if (sameText(control, "Press")) return pointerPress();
    }
    return std::nullopt;
}

// Threshold and dead zone are not part of the text, so parsing it again gives a binding with the
// default settings.
std::string InputBinding::path() const {
    switch (kind_) {
    case InputControlKind::Key: return "keyboard/" + enumName(static_cast<Key>(control_));
    case InputControlKind::MouseButton: return "mouse/" + enumName(static_cast<MouseButton>(control_));
    case InputControlKind::GamepadButton: return "gamepad/" + enumName(static_cast<GamepadButton>(control_));
    case InputControlKind::GamepadStick: return "gamepad/" + enumName(static_cast<GamepadStick>(control_));
    case InputControlKind::GamepadTrigger: return "gamepad/" + enumName(static_cast<GamepadTrigger>(control_));
    case InputControlKind::PointerPosition: return "pointer/Position";
    case InputControlKind::PointerDelta: return "pointer/Delta";
    case InputControlKind::PointerPress: return "pointer/Press";
    }
    return "?";
}

// Reads the pad that is current at the time of the call, so a binding follows a change of pad.
// Without a pad the gamepad kinds read zero and not actuated.
ControlReading InputBinding::read(const InputSystem& input) const {
    const Gamepad* pad = input.currentGamepad();
    ControlReading r;
    switch (kind_) {
    case InputControlKind::Key: return buttonReading(input.keyboard().key(static_cast<Key>(control_)));
    case InputControlKind::MouseButton:
        return buttonReading(input.mouse().button(static_cast<MouseButton>(control_)));
    case InputControlKind::GamepadButton:
        if (pad) return buttonReading(pad->button(static_cast<GamepadButton>(control_)));
        return r;
    case InputControlKind::GamepadStick:
        r.twoAxes = true;
        if (pad) {
            auto s = static_cast<GamepadStick>(control_);
            // A negative dead zone means the pad's own. Otherwise the raw stick is used, so that
            // two dead zones are not applied on top of each other: with a dead zone of 0.3 and a
            // pad maximum of 0.95, a raw length of 0.625 reads 0.325 / 0.65 = 0.5.
            r.value = deadZone_ < 0 ? pad->stick(s)
                                    : Gamepad::applyDeadZone(pad->stickRaw(s), deadZone_, pad->deadZoneMax());
            r.actuated = r.value != Vec2{};
        }
        return r;
    case InputControlKind::GamepadTrigger:
        if (pad) {
            r.value = {pad->trigger(static_cast<GamepadTrigger>(control_)), 0};
            // The comparison is strict, so a trigger at rest is not actuated even with a threshold
            // of 0. The value is passed on below the threshold too, where a PassThrough action
            // still reports its changes.
            r.actuated = r.value.x > threshold_;
        }
        return r;
    case InputControlKind::PointerPosition:
        r.twoAxes = true;
        r.value = input.pointer().position;
        // Depends on a pointer being there and not on the value, since (0, 0) is a valid position.
        r.actuated = input.pointer().kind != PointerKind::None;
        return r;
    case InputControlKind::PointerDelta:
        r.twoAxes = true;
        r.value = input.pointer().delta;
        // Actuated only in frames with movement, so an Analog action bound to it is canceled as
        // soon as the pointer rests.
        r.actuated = r.value != Vec2{};
        return r;
    case InputControlKind::PointerPress: return buttonReading(input.pointer().press);
    }
    return r;
}

} // namespace engine
