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

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::TouchPhase, Began, Moved, Stationary, Ended, Canceled);
DESKBOUND_ENUM_NAMES(engine::MouseButton, Left, Right, Middle);
DESKBOUND_ENUM_NAMES(engine::Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0,
                     Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Left, Right, Up, Down,
                     Escape, Enter, Space, Tab, Backspace, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, LeftShift,
                     RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, Home, End, Delete);
DESKBOUND_ENUM_NAMES(engine::GamepadButton, South, East, West, North, LeftShoulder, RightShoulder, Start, Select,
                     DpadUp, DpadDown, DpadLeft, DpadRight, LeftStickPress, RightStickPress);

namespace engine {

// Written by hand: input action bindings name the controls "gamepad/LeftStick"
// and "gamepad/LeftTrigger" (docs/input-actions.md), not Left and Right.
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

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::InputDeviceKind, None, Touch, MouseKeyboard, Gamepad);
DESKBOUND_ENUM_NAMES(engine::PointerKind, None, Mouse, VirtualMouse, Touch);
