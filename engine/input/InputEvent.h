#pragma once
// The raw events every input source (real devices, injection, the virtual
// mouse) puts into the one input queue. Positions are screen pixels with the
// origin at the bottom left and y up.

#include "engine/input/InputTypes.h"
#include "engine/math/Vector.h"

#include <string>
#include <variant>

namespace engine {

struct TouchInput {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

struct MouseMoveInput {
    Vec2 position;
};

struct MouseButtonInput {
    MouseButton button = MouseButton::Left;
    bool down = false;
};

struct MouseWheelInput {
    Vec2 delta; // y > 0 scrolls up / away from the user
};

struct KeyInput {
    Key key = Key::A;
    bool down = false;
};

struct TextInput {
    std::string text; // UTF-8, as typed
};

struct GamepadAddedInput {
    int pad = 0;
    std::string name;
};

struct GamepadRemovedInput {
    int pad = 0;
};

struct GamepadButtonInput {
    int pad = 0;
    GamepadButton button = GamepadButton::South;
    bool down = false;
};

struct GamepadStickInput {
    int pad = 0;
    GamepadStick stick = GamepadStick::Left;
    Vec2 value; // raw, each axis in [-1, 1], y up
};

struct GamepadTriggerInput {
    int pad = 0;
    GamepadTrigger trigger = GamepadTrigger::Left;
    float value = 0; // [0, 1]
};

struct VirtualMouseMoveInput {
    Vec2 position;
};

struct VirtualMouseButtonInput {
    MouseButton button = MouseButton::Left;
    bool down = false;
};

using InputEvent = std::variant<TouchInput, MouseMoveInput, MouseButtonInput, MouseWheelInput, KeyInput, TextInput,
                                GamepadAddedInput, GamepadRemovedInput, GamepadButtonInput, GamepadStickInput,
                                GamepadTriggerInput, VirtualMouseMoveInput, VirtualMouseButtonInput>;

} // namespace engine
