/*
 * Checks the device layer of the input system: buttons, mouse, gamepads and the choice of last
 * used device. The tests inject raw events, run a frame, then read the state that the Input phase
 * made of them. Injected events wait until that phase, so an expectation placed before the frame
 * call sees the old state. State such as held keys and stick positions carries over from frame to
 * frame, so the steps inside a test depend on their order. Frame edges, deltas and scroll last for
 * one frame only.
 */
#include "InputTestUtil.h"

#include "engine/core/Behaviour.h"
#include "engine/log/Log.h"

#include <cmath>

using namespace engine;
using namespace input_test;

namespace {

using DeviceFixture = InputFixture;

// Packs the three queries into fixed positions, so one string comparison checks them together. A
// press and release inside one frame gives "-DU": not held at the end, but both edges seen.
std::string flags(const ButtonState& b) {
    return std::string(b.held() ? "H" : "-") + (b.downThisFrame() ? "D" : "-") + (b.upThisFrame() ? "U" : "-");
}

} // namespace

// Runs one script through a mouse button and a key at once, since both must follow the same rules.
TEST_F(DeviceFixture, ButtonsReportDownUpAndHeldPerFrame) {
    // Per frame: the mouse button changes injected before it, and the state after it.
    struct Frame { std::vector<bool> changes; const char* expected; };
    // Each row starts from the state the row before left behind, so rows can't be reordered or
    // removed alone. The second {true} expects no D because the button is already held from the
    // row above.
    const Frame script[] = {
        {{}, "---"},
        {{true}, "HD-"},
        {{}, "H--"},
        {{true}, "H--"},       // pressing a held button again changes nothing
        {{false}, "--U"},
        {{false}, "---"},
        {{true, false}, "-DU"}, // a click inside one frame is not lost
        {{true}, "HD-"},
        {{false, true}, "HDU"}, // released and pressed again
        {{false}, "--U"},
    };
    for (const Frame& f : script) {
        for (bool down : f.changes) {
            input.injectMouseButton(MouseButton::Right, down);
            input.injectKey(Key::Space, down);
        }
        frame();
        EXPECT_EQ(flags(input.mouse().right()), f.expected);
        EXPECT_EQ(flags(input.keyboard().key(Key::Space)), f.expected);
        // The left button gets no events, so a change here would mean that buttons share state.
        EXPECT_EQ(flags(input.mouse().left()), "---");
    }
}

TEST_F(DeviceFixture, MouseDeltaAndScrollArePerFrame) {
    input.injectMouseMove({100, 100}); // the first position makes no delta
    frame();
    EXPECT_EQ(input.mouse().delta(), Vec2{});
    // Several events in one frame add up. The two moves go from (100, 100) to (115, 90), a delta
    // of (15, -10), and the wheel sums to (0 + 0.5, 1 - 3) = (0.5, -2).
    input.injectMouseMove({110, 100});
    input.injectMouseMove({115, 90});
    input.injectMouseWheel({0, 1});
    input.injectMouseWheel({0.5f, -3});
    frame();
    EXPECT_EQ(input.mouse().position(), (Vec2{115, 90}));
    EXPECT_EQ(input.mouse().delta(), (Vec2{15, -10}));
    EXPECT_EQ(input.mouse().scroll(), (Vec2{0.5f, -2}));
    EXPECT_EQ(input.mouse().name(), "Mouse");
    // A frame without events clears delta and scroll, while the position stays where the last move
    // put it.
    frame();
    EXPECT_EQ(input.mouse().delta(), Vec2{});
    EXPECT_EQ(input.mouse().scroll(), Vec2{});
    EXPECT_EQ(input.pointer().kind, PointerKind::Mouse);
    EXPECT_EQ(input.pointer().position, (Vec2{115, 90}));
}

TEST_F(DeviceFixture, EscapeIsTheBackButton) {
    input.injectKey(Key::Escape, true);
    frame();
    EXPECT_TRUE(input.backButtonDown());
    EXPECT_TRUE(input.keyboard().held(Key::Escape));
    // Escape is still held here, so this shows that the back button reports the press edge and not
    // the held state.
    frame();
    EXPECT_FALSE(input.backButtonDown());
    input.injectKey(Key::Escape, false);
    // Backspace goes down in the same frame as Escape goes up, and neither may count as a back
    // press.
    input.injectKey(Key::Backspace, true);
    frame();
    EXPECT_FALSE(input.backButtonDown());
    EXPECT_TRUE(input.keyboard().upThisFrame(Key::Escape));
}

TEST_F(DeviceFixture, BadDeviceInputIsLoggedAndDropped) {
    // The capture has to exist before the bad events are injected, or messages logged during
    // injection would be missed.
    LogCapture log;
    input.injectKey(Key::Count, true);
    input.injectMouseButton(static_cast<MouseButton>(-1), true);
    input.injectMouseMove({INFINITY, 0});
    input.injectMouseWheel({NAN, 0});
    input.injectGamepadButton(99, GamepadButton::South, true);
    frame();
    EXPECT_TRUE(log.contains(LogLevel::Error, "unknown key"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "unknown mouse button -1"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "mouse position is not a number"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "mouse wheel delta is not a number"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "gamepad 99, which is not connected"));
    // Dropped events leave no trace: the position keeps its initial value and no device counts as
    // used.
    EXPECT_EQ(input.mouse().position(), Vec2{});
    EXPECT_EQ(input.lastUsedDevice(), InputDeviceKind::None);
    // Reading with an out-of-range key is allowed too, and gives a state that is not held.
    EXPECT_FALSE(input.keyboard().key(Key::Count).held());
    EXPECT_TRUE(log.contains(LogLevel::Error, "unknown key " + std::to_string(indexOf(Key::Count))));
}

TEST_F(DeviceFixture, GamepadsComeAndGoWithEventsAndACurrentPad) {
    // Both listeners write to one list, so the order between added and removed events is checked
    // as well.
    Strings events;
    input.gamepadAdded.add([&](const Gamepad& p) { events.push_back("+" + p.name()); });
    input.gamepadRemoved.add([&](const Gamepad& p) { events.push_back("-" + p.name()); });

    int a = input.addGamepad("A");
    int b = input.addGamepad("B");
    EXPECT_EQ(input.gamepadCount(), 0); // the pads arrive with the next Input phase
    frame();
    EXPECT_EQ(events, (Strings{"+A", "+B"}));
    ASSERT_EQ(input.gamepadCount(), 2);
    EXPECT_EQ(input.currentGamepad()->id(), b); // added last

    input.injectGamepadButton(a, GamepadButton::North, true);
    frame();
    EXPECT_EQ(input.currentGamepad()->id(), a); // used last
    EXPECT_TRUE(input.gamepad(a)->button(GamepadButton::North).downThisFrame());
    EXPECT_FALSE(input.gamepad(b)->button(GamepadButton::North).held());

    // A deflection of 0.05 lies inside the dead zone, so it must not make b the current pad.
    // Otherwise a drifting stick could take over from the pad in use.
    input.injectGamepadStick(b, GamepadStick::Left, {0.05f, 0}); // resting noise
    frame();
    EXPECT_EQ(input.currentGamepad()->id(), a);

    input.removeGamepad(a);
    // The events are handled in the order they were injected, so the pad is already gone when its
    // button release arrives.
    input.injectGamepadButton(a, GamepadButton::North, false); // after removal: dropped
    frame();
    EXPECT_EQ(events.back(), "-A");
    EXPECT_EQ(input.gamepad(a), nullptr);
    EXPECT_EQ(input.currentGamepad()->id(), b);

    int c = input.addGamepad("C");
    EXPECT_NE(c, a); // ids are never reused
    // C is added and removed before a single phase has run. It still gets both of its events, in
    // the order of the calls, with the removal of b between them.
    input.removeGamepad(b);
    input.removeGamepad(c);
    frame();
    EXPECT_EQ(events, (Strings{"+A", "+B", "-A", "+C", "-B", "-C"}));
    EXPECT_EQ(input.currentGamepad(), nullptr);
    EXPECT_EQ(input.gamepadCount(), 0);

    LogCapture log;
    // An id whose pad has gone is reported in the log and otherwise ignored.
    input.removeGamepad(b);
    frame();
    EXPECT_TRUE(log.contains("which is not connected"));
    EXPECT_EQ(input.gamepadAt(0), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "gamepad index 0 out of range"));
}

// The dead zone works on the length of the stick vector, not on each axis. Lengths from 0.15 to
// 0.95 are mapped to 0 to 1: 0.55 gives (0.55 - 0.15) / (0.95 - 0.15) = 0.5.
TEST_F(DeviceFixture, SticksHaveARadialDeadZoneAndTriggersAreClamped) {
    int pad = input.addGamepad();
    struct Case { Vec2 raw; float expectedLength; };
    const Case cases[] = {
        {{0, 0}, 0},
        {{0.1f, 0.1f}, 0},           // length 0.14, inside 0.15
        {{0.55f, 0}, 0.5f},          // halfway between 0.15 and 0.95
        {{0, -0.95f}, 1},
        {{0.9f, 0.9f}, 1},           // beyond full: clamped to length 1
        {{3, 0}, 1},                 // out of range axis: clamped to 1
    };
    for (const Case& c : cases) {
        input.injectGamepadStick(pad, GamepadStick::Right, c.raw);
        frame();
        Vec2 v = input.gamepad(pad)->rightStick();
        EXPECT_NEAR(v.length(), c.expectedLength, 1e-5) << c.raw.x << "," << c.raw.y;
        // A zero vector has no direction, and the division below would be by zero. For the others
        // the quotient is the cosine of the angle between raw and result, which is 1 when they
        // point the same way.
        if (c.expectedLength > 0) {
            EXPECT_NEAR(Vec2::dot(v, c.raw) / (v.length() * c.raw.length()), 1, 1e-5); // direction kept
        }
    }
    // The raw value skips the dead zone but not the axis clamp, so the last case's 3 reads as 1.
    EXPECT_EQ(input.gamepad(pad)->stickRaw(GamepadStick::Right), (Vec2{1, 0}));

    // New limits apply to the stored raw value at once, with no frame needed. The stick is still
    // at 1, which is full deflection in the range 0.5 to 1.
    input.gamepad(pad)->setDeadZone(0.5f, 1);
    EXPECT_NEAR(input.gamepad(pad)->rightStick().x, 1, 1e-6);
    input.injectGamepadStick(pad, GamepadStick::Right, {0.4f, 0});
    frame();
    EXPECT_EQ(input.gamepad(pad)->rightStick(), Vec2{});
    LogCapture log;
    // A minimum above the maximum is refused as a whole, so the earlier 0.5 stays in force.
    input.gamepad(pad)->setDeadZone(0.8f, 0.2f);
    EXPECT_TRUE(log.contains(LogLevel::Error, "bad dead zone"));
    EXPECT_FLOAT_EQ(input.gamepad(pad)->deadZoneMin(), 0.5f);

    input.injectGamepadTrigger(pad, GamepadTrigger::Left, 1.5f);
    input.injectGamepadTrigger(pad, GamepadTrigger::Right, -2);
    frame();
    EXPECT_FLOAT_EQ(input.gamepad(pad)->trigger(GamepadTrigger::Left), 1);
    EXPECT_FLOAT_EQ(input.gamepad(pad)->trigger(GamepadTrigger::Right), 0);
    // NaN can't be clamped into 0 to 1. The event is dropped and the trigger keeps its last value
    // of 1.
    input.injectGamepadTrigger(pad, GamepadTrigger::Left, NAN);
    frame();
    EXPECT_TRUE(log.contains(LogLevel::Error, "bad trigger or trigger value"));
    EXPECT_FLOAT_EQ(input.gamepad(pad)->trigger(GamepadTrigger::Left), 1);
}

// The listener hears a change only when the device kind at the end of a frame differs from the one
// before, so the list holds transitions and not uses.
TEST_F(DeviceFixture, LastUsedDeviceChangesAtMostOncePerFrame) {
    std::vector<InputDeviceKind> changes;
    input.lastUsedDeviceChanged.add([&](InputDeviceKind k) { changes.push_back(k); });
    int pad = input.addGamepad();
    frame();
    EXPECT_TRUE(changes.empty()); // connecting is not using

    input.injectKey(Key::A, true);
    frame();
    input.injectKey(Key::A, false);
    input.injectMouseMove({3, 3});
    frame(); // still mouse and keyboard: no event
    input.injectTouch(0, TouchPhase::Began, {1, 1});
    frame();
    // Neither this stick position nor the small trigger value counts as use, so touch stays the
    // last used device until the button press below.
    input.injectGamepadStick(pad, GamepadStick::Left, {0.1f, 0}); // inside the dead zone
    input.injectGamepadTrigger(pad, GamepadTrigger::Left, 0.1f);
    frame();
    input.injectGamepadButton(pad, GamepadButton::South, true);
    frame();
    // The gamepad was last used before this frame and is again after it, so the switch to the
    // mouse in between stays silent.
    input.injectMouseMove({4, 4}); // a change and back within one frame: no event
    input.injectGamepadStick(pad, GamepadStick::Left, {0, 1});
    frame();
    EXPECT_EQ(changes, (std::vector<InputDeviceKind>{InputDeviceKind::MouseKeyboard, InputDeviceKind::Touch,
                                                     InputDeviceKind::Gamepad}));
    EXPECT_EQ(input.lastUsedDevice(), InputDeviceKind::Gamepad);
}

TEST_F(DeviceFixture, InjectedEventsShowFromTheNextInputPhaseOn) {
    // Records what game code sees in its update, one entry per frame, which shows on which side of
    // the Input phase update runs.
    struct Reader : Behaviour {
        std::vector<bool> seen;
        void update() override { seen.push_back(InputSystem::current()->keyboard().held(Key::Q)); }
    };
    Reader* reader = loop.world().createObject("reader")->addComponent<Reader>();
    frame();
    input.injectKey(Key::Q, true);
    // Injection alone changes nothing; the key shows as held only after the next frame.
    EXPECT_FALSE(input.keyboard().held(Key::Q));
    frame();
    EXPECT_EQ(reader->seen, (std::vector<bool>{false, true})); // the same frame's update sees it
    EXPECT_EQ(InputSystem::current(), &input);
}
