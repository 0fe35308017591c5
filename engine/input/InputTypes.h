#pragma once
// Names of input devices and their controls. Each enum has a name table so
// that bindings can be written as text ("keyboard/Escape").

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

enum class MouseButton { Left, Right, Middle, Count };

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Left, Right, Up, Down,
    Escape, Enter, Space, Tab, Backspace,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Home, End, Delete,
    Count
};

enum class GamepadButton {
    South, East, West, North,
    LeftShoulder, RightShoulder,
    Start, Select,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    LeftStickPress, RightStickPress,
    Count
};

enum class GamepadStick { Left, Right, Count };

enum class GamepadTrigger { Left, Right, Count };

// The family of device that produced the most recent input.
enum class InputDeviceKind { None, Touch, MouseKeyboard, Gamepad };

// The device the pointer currently follows.
enum class PointerKind { None, Mouse, VirtualMouse, Touch };

template <class E>
constexpr int indexOf(E value) { return static_cast<int>(value); }

// True for values inside [0, E::Count).
template <class E>
constexpr bool isValid(E value) { return indexOf(value) >= 0 && indexOf(value) < indexOf(E::Count); }

template <>
struct EnumInfo<TouchPhase> {
    static constexpr std::array names{
        std::pair{TouchPhase::Began, std::string_view("Began")},
        std::pair{TouchPhase::Moved, std::string_view("Moved")},
        std::pair{TouchPhase::Stationary, std::string_view("Stationary")},
        std::pair{TouchPhase::Ended, std::string_view("Ended")},
        std::pair{TouchPhase::Canceled, std::string_view("Canceled")},
    };
};

template <>
struct EnumInfo<MouseButton> {
    static constexpr std::array names{
        std::pair{MouseButton::Left, std::string_view("Left")},
        std::pair{MouseButton::Right, std::string_view("Right")},
        std::pair{MouseButton::Middle, std::string_view("Middle")},
    };
};

template <>
struct EnumInfo<Key> {
    static constexpr std::array names{
        std::pair{Key::A, std::string_view("A")}, std::pair{Key::B, std::string_view("B")},
        std::pair{Key::C, std::string_view("C")}, std::pair{Key::D, std::string_view("D")},
        std::pair{Key::E, std::string_view("E")}, std::pair{Key::F, std::string_view("F")},
        std::pair{Key::G, std::string_view("G")}, std::pair{Key::H, std::string_view("H")},
        std::pair{Key::I, std::string_view("I")}, std::pair{Key::J, std::string_view("J")},
        std::pair{Key::K, std::string_view("K")}, std::pair{Key::L, std::string_view("L")},
        std::pair{Key::M, std::string_view("M")}, std::pair{Key::N, std::string_view("N")},
        std::pair{Key::O, std::string_view("O")}, std::pair{Key::P, std::string_view("P")},
        std::pair{Key::Q, std::string_view("Q")}, std::pair{Key::R, std::string_view("R")},
        std::pair{Key::S, std::string_view("S")}, std::pair{Key::T, std::string_view("T")},
        std::pair{Key::U, std::string_view("U")}, std::pair{Key::V, std::string_view("V")},
        std::pair{Key::W, std::string_view("W")}, std::pair{Key::X, std::string_view("X")},
        std::pair{Key::Y, std::string_view("Y")}, std::pair{Key::Z, std::string_view("Z")},
        std::pair{Key::Digit0, std::string_view("Digit0")}, std::pair{Key::Digit1, std::string_view("Digit1")},
        std::pair{Key::Digit2, std::string_view("Digit2")}, std::pair{Key::Digit3, std::string_view("Digit3")},
        std::pair{Key::Digit4, std::string_view("Digit4")}, std::pair{Key::Digit5, std::string_view("Digit5")},
        std::pair{Key::Digit6, std::string_view("Digit6")}, std::pair{Key::Digit7, std::string_view("Digit7")},
        std::pair{Key::Digit8, std::string_view("Digit8")}, std::pair{Key::Digit9, std::string_view("Digit9")},
        std::pair{Key::Left, std::string_view("Left")}, std::pair{Key::Right, std::string_view("Right")},
        std::pair{Key::Up, std::string_view("Up")}, std::pair{Key::Down, std::string_view("Down")},
        std::pair{Key::Escape, std::string_view("Escape")}, std::pair{Key::Enter, std::string_view("Enter")},
        std::pair{Key::Space, std::string_view("Space")}, std::pair{Key::Tab, std::string_view("Tab")},
        std::pair{Key::Backspace, std::string_view("Backspace")},
        std::pair{Key::F1, std::string_view("F1")}, std::pair{Key::F2, std::string_view("F2")},
        std::pair{Key::F3, std::string_view("F3")}, std::pair{Key::F4, std::string_view("F4")},
        std::pair{Key::F5, std::string_view("F5")}, std::pair{Key::F6, std::string_view("F6")},
        std::pair{Key::F7, std::string_view("F7")}, std::pair{Key::F8, std::string_view("F8")},
        std::pair{Key::F9, std::string_view("F9")}, std::pair{Key::F10, std::string_view("F10")},
        std::pair{Key::F11, std::string_view("F11")}, std::pair{Key::F12, std::string_view("F12")},
        std::pair{Key::LeftShift, std::string_view("LeftShift")},
        std::pair{Key::RightShift, std::string_view("RightShift")},
        std::pair{Key::LeftCtrl, std::string_view("LeftCtrl")},
        std::pair{Key::RightCtrl, std::string_view("RightCtrl")},
        std::pair{Key::LeftAlt, std::string_view("LeftAlt")},
        std::pair{Key::RightAlt, std::string_view("RightAlt")},
        std::pair{Key::Home, std::string_view("Home")},
        std::pair{Key::End, std::string_view("End")},
        std::pair{Key::Delete, std::string_view("Delete")},
    };
};

template <>
struct EnumInfo<GamepadButton> {
    static constexpr std::array names{
        std::pair{GamepadButton::South, std::string_view("South")},
        std::pair{GamepadButton::East, std::string_view("East")},
        std::pair{GamepadButton::West, std::string_view("West")},
        std::pair{GamepadButton::North, std::string_view("North")},
        std::pair{GamepadButton::LeftShoulder, std::string_view("LeftShoulder")},
        std::pair{GamepadButton::RightShoulder, std::string_view("RightShoulder")},
        std::pair{GamepadButton::Start, std::string_view("Start")},
        std::pair{GamepadButton::Select, std::string_view("Select")},
        std::pair{GamepadButton::DpadUp, std::string_view("DpadUp")},
        std::pair{GamepadButton::DpadDown, std::string_view("DpadDown")},
        std::pair{GamepadButton::DpadLeft, std::string_view("DpadLeft")},
        std::pair{GamepadButton::DpadRight, std::string_view("DpadRight")},
        std::pair{GamepadButton::LeftStickPress, std::string_view("LeftStickPress")},
        std::pair{GamepadButton::RightStickPress, std::string_view("RightStickPress")},
    };
};

template <>
struct EnumInfo<GamepadStick> {
    static constexpr std::array names{
        std::pair{GamepadStick::Left, std::string_view("LeftStick")},
        std::pair{GamepadStick::Right, std::string_view("RightStick")},
    };
};

template <>
struct EnumInfo<GamepadTrigger> {
    static constexpr std::array names{
        std::pair{GamepadTrigger::Left, std::string_view("LeftTrigger")},
        std::pair{GamepadTrigger::Right, std::string_view("RightTrigger")},
    };
};

template <>
struct EnumInfo<InputDeviceKind> {
    static constexpr std::array names{
        std::pair{InputDeviceKind::None, std::string_view("None")},
        std::pair{InputDeviceKind::Touch, std::string_view("Touch")},
        std::pair{InputDeviceKind::MouseKeyboard, std::string_view("MouseKeyboard")},
        std::pair{InputDeviceKind::Gamepad, std::string_view("Gamepad")},
    };
};

template <>
struct EnumInfo<PointerKind> {
    static constexpr std::array names{
        std::pair{PointerKind::None, std::string_view("None")},
        std::pair{PointerKind::Mouse, std::string_view("Mouse")},
        std::pair{PointerKind::VirtualMouse, std::string_view("VirtualMouse")},
        std::pair{PointerKind::Touch, std::string_view("Touch")},
    };
};

} // namespace engine
