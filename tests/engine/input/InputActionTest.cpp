/*
 * Checks how actions turn device state into started, performed and canceled events, and into
 * phases and values. Each test binds actions to controls, enables them, injects raw input and runs
 * frames, then compares the collected events with the expected sequence. Button actions can
 * require a hold, analog ones follow a value away from zero and back, and pass-through ones report
 * each change. The map decides whether its actions react at all, and disabling it cancels those in
 * progress.
 */
#include "InputTestUtil.h"

#include "engine/log/Log.h"

using namespace engine;
using namespace input_test;

namespace {

// The base fixture is constructed first, so input already exists when the map reference is bound.
// The map starts disabled, which is why the tests enable it before they expect events.
struct ActionFixture : InputFixture {
    ActionLog log;
    InputActionMap& map = input.actionMap("Test");

    // Creates an action with one binding and records its events. The watched actions share one log
    // without names, so with several of them only the order tells the events apart.
    InputAction& make(const char* name, InputActionType type, InputBinding binding) {
        InputAction& a = map.addAction(name, type);
        a.addBinding(binding);
        log.watch(a);
        return a;
    }
};

} // namespace

TEST_F(ActionFixture, ButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
    InputAction& back = make("Back", InputActionType::Button, InputBinding::key(Key::Escape));
    back.addBinding(InputBinding::gamepadButton(GamepadButton::East));
    map.enable();
    EXPECT_EQ(back.phase(), InputActionPhase::Waiting);

    input.injectKey(Key::Escape, true);
    frame();
    // Taking the events also empties the log, so each check covers only what happened since the
    // one before.
    EXPECT_EQ(log.take(), (Strings{"started", "performed"}));
    EXPECT_EQ(back.phase(), InputActionPhase::Performed);
    EXPECT_TRUE(back.wasPerformedThisFrame());
    EXPECT_TRUE(back.readBool());
    EXPECT_FLOAT_EQ(back.readFloat(), 1);
    // A held button sends no further events, and the performed flag is true only in the frame of
    // the press.
    frames(3);
    EXPECT_TRUE(log.take().empty());
    EXPECT_FALSE(back.wasPerformedThisFrame());

    input.injectKey(Key::Escape, false);
    frame();
    EXPECT_EQ(log.take(), Strings{"canceled"});
    EXPECT_EQ(back.phase(), InputActionPhase::Canceled);
    EXPECT_TRUE(back.wasCanceledThisFrame());
    EXPECT_FALSE(back.readBool());
    // Canceled lasts for one frame, then the action returns to Waiting without new input.
    frame();
    EXPECT_EQ(back.phase(), InputActionPhase::Waiting);

    // The second binding works as well; while either is held the action stays performed.
    int pad = input.addGamepad();
    input.injectGamepadButton(pad, GamepadButton::East, true);
    frame();
    // The key goes down in the same frame as the pad button goes up. One binding is held
    // throughout, so the action must neither cancel nor start again.
    input.injectKey(Key::Escape, true);
    input.injectGamepadButton(pad, GamepadButton::East, false);
    frame();
    input.injectKey(Key::Escape, false);
    frame();
    EXPECT_EQ(log.take(), (Strings{"started", "performed", "canceled"}));
}

TEST_F(ActionFixture, QuickPressesInsideOneFrameAreNotLost) {
    InputAction& click = make("Click", InputActionType::Button, InputBinding::mouseButton(MouseButton::Left));
    map.enable();
    // The button is up again when the frame reads it, so looking only at the held state would miss
    // the click.
    input.injectMouseButton(MouseButton::Left, true);
    input.injectMouseButton(MouseButton::Left, false);
    frame();
    EXPECT_EQ(log.take(), (Strings{"started", "performed", "canceled"}));
    EXPECT_EQ(click.phase(), InputActionPhase::Canceled);

    input.injectMouseButton(MouseButton::Left, true);
    frame();
    log.take();
    // Here the button is held before and after the frame. The old press has to end before the new
    // one starts, so canceled comes first.
    input.injectMouseButton(MouseButton::Left, false);
    input.injectMouseButton(MouseButton::Left, true);
    frame();
    EXPECT_EQ(log.take(), (Strings{"canceled", "started", "performed"}));
    EXPECT_EQ(click.phase(), InputActionPhase::Performed);
}

// The hold counts from the frame that sees the press. That frame sends started, the next 23 send
// nothing, and the 24th after it sends performed.
TEST_F(ActionFixture, HoldPerformsAfterItsUnscaledDurationAndCancelsWhenReleasedEarly) {
    InputAction& inspect = make("Inspect", InputActionType::Button, InputBinding::pointerPress());
    inspect.setHold(0.4f);
    map.enable();
    Time::setTimeScale(0); // a paused game still holds

    // Held long enough: performed exactly 0.4 s (24 frames) after the press.
    input.injectTouch(0, TouchPhase::Began, {50, 50});
    frame();
    EXPECT_EQ(log.take(), Strings{"started"});
    EXPECT_EQ(inspect.phase(), InputActionPhase::Started);
    frames(23);
    EXPECT_TRUE(log.take().empty());
    frame();
    EXPECT_EQ(log.take(), Strings{"performed"});
    EXPECT_EQ(inspect.phase(), InputActionPhase::Performed);
    frames(10);
    EXPECT_TRUE(log.take().empty()); // performs once
    input.injectTouch(0, TouchPhase::Ended, {50, 50});
    frame();
    EXPECT_EQ(log.take(), Strings{"canceled"});

    // Released one frame short: canceled, never performed.
    frame();
    input.injectTouch(0, TouchPhase::Began, {50, 50});
    frames(23);
    input.injectTouch(0, TouchPhase::Ended, {50, 50});
    // The release is seen 23 frames after the press, one before the hold would complete. The five
    // frames that follow pass that moment and show that no late performed is sent.
    frame();
    frames(5);
    EXPECT_EQ(log.take(), (Strings{"started", "canceled"}));

    // A tap inside one frame starts and cancels.
    input.injectMouseButton(MouseButton::Left, true);
    input.injectMouseButton(MouseButton::Left, false);
    frames(2);
    input.injectTouch(1, TouchPhase::Began, {5, 5});
    input.injectTouch(1, TouchPhase::Ended, {5, 5});
    frames(3);
    EXPECT_EQ(log.take(), (Strings{"started", "canceled", "started", "canceled"}));
    // The time scale is global, so it has to be restored or later tests would run with time
    // stopped.
    Time::setTimeScale(1);
}

TEST_F(ActionFixture, HoldDurationIsMeasuredOnTheClockWithoutAFixedStep) {
    // Without a fixed step, frame time comes from the test clock, which moves only when it is
    // advanced.
    loop.setFixedFrameStep(0);
    InputAction& hold = make("Hold", InputActionType::Button, InputBinding::key(Key::H));
    hold.setHold(0.4f);
    map.enable();
    input.injectKey(Key::H, true);
    // This 0.1 passes before the frame that sees the press, so it must not count. If it did, the
    // next frame would reach 0.49 and perform too early; counted from the press it is at 0.39, and
    // 0.01 more completes the hold.
    clock.advance(0.1);
    frame();
    clock.advance(0.39);
    frame();
    EXPECT_EQ(hold.phase(), InputActionPhase::Started);
    clock.advance(0.01);
    frame();
    EXPECT_EQ(hold.phase(), InputActionPhase::Performed);
    EXPECT_EQ(log.take(), (Strings{"started", "performed"}));
}

TEST_F(ActionFixture, StickValueActionLeavesAndReturnsToZero) {
    int pad = input.addGamepad();
    InputAction& move = make("Move", InputActionType::Analog, InputBinding::stick(GamepadStick::Left));
    map.enable();
    // Values are given after the dead zone: a raw 0.55 becomes (0.55 - 0.15) / (0.95 - 0.15) =
    // 0.5. Moving between two non-zero values sends performed alone, without a new started.
    struct Step { Vec2 raw; Strings events; Vec2 value; };
    const Step steps[] = {
        {{0.1f, 0}, {}, {}},                                // inside the dead zone
        {{0.55f, 0}, {"started", "performed"}, {0.5f, 0}},
        {{0.55f, 0}, {}, {0.5f, 0}},                        // no change, no event
        {{0, 0.95f}, {"performed"}, {0, 1}},
        {{0, 0.12f}, {"canceled"}, {}},                     // back inside the dead zone
        {{0, 0}, {}, {}},
    };
    for (const Step& s : steps) {
        input.injectGamepadStick(pad, GamepadStick::Left, s.raw);
        frame();
        EXPECT_EQ(log.take(), s.events) << s.raw.x << "," << s.raw.y;
        EXPECT_NEAR(move.readVec2().x, s.value.x, 1e-5);
        EXPECT_NEAR(move.readVec2().y, s.value.y, 1e-5);
    }

    // A binding's own dead zone replaces the pad's.
    InputAction& look = make("Look", InputActionType::Analog, InputBinding::stick(GamepadStick::Left, 0.6f));
    look.enable();
    // 0.5 is outside the pad's dead zone of 0.15 but inside this binding's 0.6, so the same stick
    // moves one action and not the other.
    input.injectGamepadStick(pad, GamepadStick::Left, {0.5f, 0});
    frame();
    EXPECT_FALSE(look.readBool());
    EXPECT_TRUE(move.readBool());
    input.injectGamepadStick(pad, GamepadStick::Left, {0.7f, 0});
    frame();
    EXPECT_TRUE(look.readBool());
    // Both see the raw 0.7, but look measures from 0.6 and move from 0.15, so look has covered
    // less of its range.
    EXPECT_GT(move.readFloat(), look.readFloat());

    // The stick's pad goes away: the action cancels.
    log.take();
    input.removeGamepad(pad);
    frame();
    // One canceled for each of the two actions bound to the stick, though no event set it back to
    // zero.
    EXPECT_EQ(log.take(), (Strings{"canceled", "canceled"}));
}

TEST_F(ActionFixture, TriggerPressesPastItsThreshold) {
    int pad = input.addGamepad();
    // Fire has its own threshold of 0.3 and throttle uses the default, so 0.31 presses only the
    // first and 0.8 presses both.
    InputAction& fire = make("Fire", InputActionType::Button, InputBinding::trigger(GamepadTrigger::Right, 0.3f));
    InputAction& throttle = make("Throttle", InputActionType::Analog, InputBinding::trigger(GamepadTrigger::Right));
    map.enable();
    struct Step { float value; bool fire; bool throttle; };
    for (Step s : {Step{0.2f, false, false}, Step{0.31f, true, false}, Step{0.8f, true, true}, Step{0.1f, false, false}}) {
        input.injectGamepadTrigger(pad, GamepadTrigger::Right, s.value);
        frame();
        EXPECT_EQ(fire.readBool(), s.fire) << s.value;
        EXPECT_EQ(throttle.readBool(), s.throttle) << s.value;
    }
    // Fire starts at 0.31, throttle follows at 0.8, and both cancel when the trigger falls to 0.1.
    EXPECT_EQ(log.take(), (Strings{"started", "performed", "started", "performed", "canceled", "canceled"}));
}

TEST_F(ActionFixture, PassThroughPerformsOnEveryChange) {
    // Point follows the position and drag the movement per frame, so one mouse move can make both
    // perform.
    InputAction& point = make("Point", InputActionType::PassThrough, InputBinding::pointerPosition());
    InputAction& drag = make("Drag", InputActionType::PassThrough, InputBinding::pointerDelta());
    map.enable();
    input.injectMouseMove({10, 10});
    frame();
    EXPECT_EQ(log.take(), Strings{"performed"}); // the first position makes no delta
    EXPECT_EQ(point.readVec2(), (Vec2{10, 10}));
    input.injectMouseMove({12, 15});
    frame();
    EXPECT_EQ(log.take(), (Strings{"performed", "performed"}));
    EXPECT_EQ(drag.readVec2(), (Vec2{2, 5}));
    // Without new input the position stays the same and is silent, but the delta drops from (2, 5)
    // to zero, which is a change too.
    frame();
    EXPECT_EQ(log.take(), Strings{"performed"}); // the delta went back to zero
    frame();
    EXPECT_TRUE(log.take().empty());
    // This type sends no canceled when input stops, so the phase stays Performed.
    EXPECT_EQ(point.phase(), InputActionPhase::Performed);
}

TEST_F(ActionFixture, MapsEnableAndDisableTheirActions) {
    InputAction& jump = make("Jump", InputActionType::Button, InputBinding::key(Key::Space));
    input.injectKey(Key::Space, true);
    frame();
    EXPECT_TRUE(log.take().empty()); // disabled: nothing
    EXPECT_EQ(jump.phase(), InputActionPhase::Disabled);

    // Enabled while the key is held: it needs a fresh press.
    map.enable();
    // Enabling must not turn a key that is already down into a press, or opening a map with a key
    // would also trigger an action on that key.
    frames(2);
    EXPECT_TRUE(log.take().empty());
    input.injectKey(Key::Space, false);
    frame();
    input.injectKey(Key::Space, true);
    frame();
    EXPECT_EQ(log.take(), (Strings{"started", "performed"}));

    // Disabling cancels at once; later input is ignored.
    map.disable();
    // No frame runs between disabling and this check, so canceled is sent from inside the disable
    // call.
    EXPECT_EQ(log.take(), Strings{"canceled"});
    EXPECT_EQ(jump.phase(), InputActionPhase::Disabled);
    EXPECT_FALSE(map.enabled());
    input.injectKey(Key::Space, false);
    frames(2);
    EXPECT_TRUE(log.take().empty());

    // Actions added to an enabled map are enabled; lookups by path.
    map.enable();
    InputAction& added = map.addAction("Crouch");
    EXPECT_TRUE(added.enabled());
    EXPECT_EQ(input.findAction("Test/Crouch"), &added);
    // A bare action name is enough for a lookup, but once a map is named it has to match.
    EXPECT_EQ(input.findAction("Crouch"), &added);
    EXPECT_EQ(input.findAction("Other/Crouch"), nullptr);
    EXPECT_EQ(&map.addAction("Crouch"), &added); // same name: same action
    EXPECT_EQ(added.fullName(), "Test/Crouch");
}

// The map is disabled from inside the started event, before performed has been sent. The press
// must then end with canceled, and performed must not follow on a disabled action.
TEST_F(ActionFixture, ListenersMayDisableTheActionTheyHear) {
    InputAction& once = make("Once", InputActionType::Button, InputBinding::key(Key::O));
    once.started.add([&](const InputAction&) { map.disable(); });
    map.enable();
    input.injectKey(Key::O, true);
    frame();
    EXPECT_EQ(log.take(), (Strings{"started", "canceled"}));
    EXPECT_EQ(once.phase(), InputActionPhase::Disabled);
}

TEST_F(ActionFixture, BadHoldSettingsAreRefused) {
    // Named differently from the fixture's log member, which records action events and not log
    // messages.
    LogCapture capture;
    InputAction& a = map.addAction("A");
    a.setHold(-1);
    EXPECT_EQ(a.holdDuration(), 0);
    InputAction& v = map.addAction("V", InputActionType::Analog);
    // Holding only makes sense for a button, so the call is refused and the duration stays 0, as
    // it does for the negative value above.
    v.setHold(0.5f);
    EXPECT_EQ(v.holdDuration(), 0);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "action Test/A: bad hold duration"));
    EXPECT_TRUE(capture.contains(LogLevel::Error, "action Test/V: only button actions can hold"));
}
