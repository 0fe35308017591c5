/*
 * Checks that SDL events passed through SdlInputSource give the same input state as direct inject
 * calls on InputSystem. The gesture tests describe each case as frames of Steps in bottom-left
 * pixels. play() runs a case on a fresh clock, loop and input system, sends each step down one of
 * the two routes and records the state as text after every frame, so two runs can be compared as
 * lists of strings. The fixture tests build SDL events by hand and look at what handle() returns,
 * at the log and at the state. Input takes effect in loop.frame(), so events are fed first and the
 * state is read afterwards.
 */
#include "InputTestUtil.h"

#include "engine/log/Log.h"
#include "engine/input/SdlInputSource.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

using namespace engine;
using namespace input_test;

namespace {

// A window whose last pixel is at 800 x 600, so normalized finger
// coordinates of the test positions are exact.
constexpr int kWidth = 801;
// Converting divides by 800 and 600, one less than the sizes: x 200 becomes 0.25 and y 150 becomes
// 0.75 from the top, both exact in binary.
constexpr int kHeight = 601;

// One step of a gesture, given in screen pixels (origin bottom left).
struct Step {
    // The kind decides which fields count. Finger reads finger, phase and position, MouseMove
    // reads position, MouseButtonStep reads down, and Wheel carries its scroll amount in position.
    enum Kind { Finger, MouseMove, MouseButtonStep, Wheel } kind;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    bool down = false;
};

// These builders fill Step by position, so a field added or moved in Step has to be matched in all
// four lists.
Step finger(int id, TouchPhase phase, Vec2 p) { return {Step::Finger, id, phase, p, false}; }
Step mouseMove(Vec2 p) { return {Step::MouseMove, 0, TouchPhase::Began, p, false}; }
Step mouseButton(bool down) { return {Step::MouseButtonStep, 0, TouchPhase::Began, {}, down}; }
Step wheel(Vec2 d) { return {Step::Wheel, 0, TouchPhase::Began, d, false}; }

using Frame = std::vector<Step>;

// touchPhases has strings for the listed frames only, not for the quiet frames that play() adds.
// It can stay empty where a test does not read it.
struct Gesture {
    const char* name;
    std::vector<Frame> frames;
    Strings touchPhases; // expected "id:phase ..." per frame
};

// One decimal hides float noise between the two routes. Values nearer to zero than 0.05 are
// printed as plain zero, since -0.01 would otherwise become "-0.0" and differ from "0.0" as text.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", std::fabs(v) < 0.05f ? 0.0f : v);
    return buf;
}
std::string vec(Vec2 v) { return "(" + num(v.x) + "," + num(v.y) + ")"; }
// The three flags are independent, so a press in this frame reads "HD-", a button kept down "H--",
// and a press and release within one frame "-DU".
std::string button(const ButtonState& b) {
    return std::string(b.held() ? "H" : "-") + (b.downThisFrame() ? "D" : "-") + (b.upThisFrame() ? "U" : "-");
}

// Touches come in the input system's own order, joined by single spaces, and a frame without
// touches gives an empty string.
std::string phases(const InputSystem& in) {
    std::string s;
    for (int i = 0; i < in.touchCount(); ++i)
        s += (s.empty() ? "" : " ") + std::to_string(in.touch(i).id) + ":" + enumName(in.touch(i).phase);
    return s;
}

// Puts touches, mouse and pointer into one string, deltas and scroll included, so a single
// comparison covers them together and a failure prints both states in readable form. The ids are
// part of it, so SDL's finger 9017 has to arrive as touch 1 to match the injected run.
std::string snapshot(const InputSystem& in) {
    std::string s;
    for (int i = 0; i < in.touchCount(); ++i) {
        const Touch& t = in.touch(i);
        s += std::to_string(t.id) + ":" + enumName(t.phase) + vec(t.position) + "d" + vec(t.delta) + "t" +
             std::to_string(t.tapCount) + " ";
    }
    const Mouse& m = in.mouse();
    s += "mouse" + vec(m.position()) + "d" + vec(m.delta()) + "s" + vec(m.scroll()) + button(m.left());
    s += " pointer:" + enumName(in.pointer().kind) + vec(in.pointer().position) + button(in.pointer().press);
    return s;
}

// Phases other than Began and Ended become a motion event, so a Canceled step cannot be expressed
// through this function.
SDL_Event fingerEvent(const Step& s) {
    SDL_Event e{};
    e.type = s.phase == TouchPhase::Began ? SDL_FINGERDOWN : s.phase == TouchPhase::Ended ? SDL_FINGERUP
                                                                                           : SDL_FINGERMOTION;
    // This must differ from SDL_MOUSE_TOUCHID, which marks fingers that SDL makes out of mouse
    // input.
    e.tfinger.touchId = 3;
    e.tfinger.fingerId = 9000 + 17 * s.finger; // SDL's ids are arbitrary
    e.tfinger.x = s.position.x / (kWidth - 1);
    // SDL measures y from the top and Step from the bottom: y 450 becomes 1 - 450/600 = 0.25. The
    // division has to use the same size the source was given, or the position does not come back
    // as it was.
    e.tfinger.y = 1 - s.position.y / (kHeight - 1);
    return e;
}

// Feeds one step through SDL events; the mouse button lands where the last move went.
void feedSdl(SdlInputSource& source, const Step& s, Vec2& mouseAt) {
    // Zeroing also sets the mouse's "which" to 0, so these events count as a real mouse and not as
    // SDL_TOUCH_MOUSEID.
    SDL_Event e{};
    switch (s.kind) {
    case Step::Finger: e = fingerEvent(s); break;
    case Step::MouseMove:
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<Sint32>(s.position.x);
        // Window rows count from the top: y 100 becomes row 601 - 1 - 100 = 500. The casts drop
        // fractions, so gestures need whole pixels for the two routes to agree.
        e.motion.y = static_cast<Sint32>(kHeight - 1 - s.position.y);
        mouseAt = s.position;
        break;
    case Step::MouseButtonStep:
        e.type = s.down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        // SDL button events carry a position, which the step itself lacks. It comes from the last
        // mouse move, so a gesture should move the mouse before it presses.
        e.button.x = static_cast<Sint32>(mouseAt.x);
        e.button.y = static_cast<Sint32>(kHeight - 1 - mouseAt.y);
        break;
    case Step::Wheel:
        e.type = SDL_MOUSEWHEEL;
        // With the flipped direction SDL reports the amounts with the opposite sign, so the
        // direction is stated here. The precise fields hold the float amounts.
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        e.wheel.preciseX = s.position.x;
        e.wheel.preciseY = s.position.y;
        break;
    }
    // Each event built here must be claimed by the source. False would mean it is left to the
    // caller.
    EXPECT_TRUE(source.handle(e));
}

// The other route for the same steps. Positions go in unchanged, because the inject calls already
// take bottom-left pixels.
void feedInjected(InputSystem& in, const Step& s) {
    switch (s.kind) {
    case Step::Finger: in.injectTouch(s.finger, s.phase, s.position); break;
    case Step::MouseMove: in.injectMouseMove(s.position); break;
    case Step::MouseButtonStep: in.injectMouseButton(MouseButton::Left, s.down); break;
    case Step::Wheel: in.injectMouseWheel(s.position); break;
    }
}

// Both lists have one entry per played frame at the same index, the two quiet frames included.
struct Played {
    Strings snapshots;
    Strings phases;
};

// Plays the gesture one frame at a time, then two quiet frames.
Played play(const Gesture& g, bool viaSdl) {
    // Everything is built anew for each run, so tap counts, held buttons or the pointer of one
    // gesture cannot leak into the next.
    FakeClock clock;
    FrameLoop loop(&clock, 1);
    loop.setFixedFrameStep(1 / 60.f);
    InputSystem in(loop);
    // Built for injected runs too, so that both routes start from the same setup and differ only
    // in how the steps are fed.
    SdlInputSource source(in, kWidth, kHeight);
    Vec2 mouseAt;
    Played run;
    std::vector<Frame> frames = g.frames;
    // The added frames are empty. A tap within one frame needs the first of them, because its
    // Ended shows one frame after its Began.
    frames.resize(frames.size() + 2);
    for (const Frame& f : frames) {
        // All steps of a frame go in before the loop runs, which makes them belong to the same
        // frame.
        for (const Step& s : f) viaSdl ? feedSdl(source, s, mouseAt) : feedInjected(in, s);
        loop.frame();
        run.snapshots.push_back(snapshot(in));
        run.phases.push_back(phases(in));
    }
    return run;
}

// Both points lie at half height, where flipping y changes nothing (600 - 300 = 300). A wrong flip
// shows only in gestures that use other heights, such as the drag.
const Vec2 kA{200, 300}, kB{600, 300};

std::vector<Frame> pressAndHold() {
    // The finger goes down in frame 0 and up in frame 30, with 29 empty frames between: half a
    // second at 60 frames per second.
    std::vector<Frame> f(31);
    f.front() = {finger(0, TouchPhase::Began, kA)};
    f.back() = {finger(0, TouchPhase::Ended, kA)};
    return f;
}

Strings holdPhases() {
    // Must have as many entries as pressAndHold() has frames. A finger that is down and gets no
    // event in a frame reads Stationary.
    Strings p(31, "0:Stationary");
    p.front() = "0:Began";
    p.back() = "0:Ended";
    return p;
}

} // namespace

TEST(SdlInputSource, GesturesGiveTheSameFramesInjectedAndFromSdl) {
    // A finger shows one phase per frame. When it begins and ends within one frame, the end waits
    // for the next frame, and a move between them adds no frame of its own. That is why finger 0's
    // end appears together with finger 1's in the case where the second finger lands during a tap.
    // Mouse gestures expect empty strings, as they make no touches.
    const std::vector<Gesture> gestures = {
        {"tap", {{finger(0, TouchPhase::Began, kA)}, {finger(0, TouchPhase::Ended, kA)}}, {"0:Began", "0:Ended"}},
        {"drag",
         {{finger(0, TouchPhase::Began, {100, 150})},
          {finger(0, TouchPhase::Moved, {200, 150})},
          {},
          {finger(0, TouchPhase::Moved, {250, 300}), finger(0, TouchPhase::Moved, {300, 450})},
          {finger(0, TouchPhase::Ended, {300, 450})}},
         {"0:Began", "0:Moved", "0:Stationary", "0:Moved", "0:Ended"}},
        {"two-finger pinch",
         {{finger(0, TouchPhase::Began, kA), finger(1, TouchPhase::Began, kB)},
          {finger(0, TouchPhase::Moved, {300, 300}), finger(1, TouchPhase::Moved, {500, 300})},
          {finger(0, TouchPhase::Ended, {300, 300})},
          {finger(1, TouchPhase::Ended, {500, 300})}},
         {"0:Began 1:Began", "0:Moved 1:Moved", "0:Ended 1:Stationary", "1:Ended"}},
        {"press and hold", pressAndHold(), holdPhases()},
        {"began and ended in one frame",
         {{finger(0, TouchPhase::Began, kA), finger(0, TouchPhase::Ended, kA)}},
         {"0:Began", "0:Ended"}},
        {"began, moved and ended in one frame",
         {{finger(0, TouchPhase::Began, kA), finger(0, TouchPhase::Moved, {250, 300}),
           finger(0, TouchPhase::Ended, {300, 300})}},
         {"0:Began", "0:Ended"}},
        {"double tap in one frame",
         {{finger(0, TouchPhase::Began, kA), finger(0, TouchPhase::Ended, kA), finger(0, TouchPhase::Began, kA),
           finger(0, TouchPhase::Ended, kA)}},
         {"0:Began", "0:Ended", "0:Began", "0:Ended"}},
        {"second finger while the first taps",
         {{finger(0, TouchPhase::Began, kA), finger(1, TouchPhase::Began, kB), finger(0, TouchPhase::Ended, kA)},
          {finger(1, TouchPhase::Ended, kB)}},
         {"0:Began 1:Began", "0:Ended 1:Ended"}},
        {"mouse click", {{mouseMove(kA), mouseButton(true)}, {mouseButton(false)}}, {"", ""}},
        {"mouse click in one frame", {{mouseMove(kA), mouseButton(true), mouseButton(false)}}, {""}},
        {"mouse drag with wheel",
         {{mouseMove({100, 100}), mouseButton(true)},
          {mouseMove({150, 125}), wheel({0, 1}), mouseMove({175, 150}), wheel({0, 2})},
          {mouseMove({200, 150}), mouseButton(false)}},
         {"", "", ""}},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.name);
        Played injected = play(g, false);
        Played sdl = play(g, true);
        // Snapshots contain each touch's id and phase, so checking the injected phases below
        // against the expected ones covers the SDL run as well.
        EXPECT_EQ(injected.snapshots, sdl.snapshots);
        Strings expected = g.touchPhases;
        expected.resize(injected.phases.size()); // nothing is left afterwards
        EXPECT_EQ(injected.phases, expected);
    }
}

// Equal runs could still both be wrong, so this test compares the SDL route with fixed values.
TEST(SdlInputSource, GestureDetailsSurviveTheTranslation) {
    Gesture drag{"drag",
                 {{finger(0, TouchPhase::Began, {100, 150})}, {finger(0, TouchPhase::Moved, {200, 450})}},
                 {}};
    Played sdl = play(drag, true);
    // Found at index 0 means that the snapshot starts with this touch.
    EXPECT_EQ(sdl.snapshots[0].find("0:Began(100.0,150.0)d(0.0,0.0)t1 "), 0u) << sdl.snapshots[0];
    EXPECT_EQ(sdl.snapshots[1].find("0:Moved(200.0,450.0)d(100.0,300.0)t1 "), 0u) << sdl.snapshots[1];
    // In the second frame the pointer is still held but no longer newly pressed, hence "H--" and
    // not "HD-".
    EXPECT_NE(sdl.snapshots[1].find("pointer:Touch(200.0,450.0)H--"), std::string::npos) << sdl.snapshots[1];

    Gesture wheelAndClick{"mouse", {{mouseMove({100, 100}), mouseButton(true)}, {wheel({0, 1}), wheel({0, 2})}}, {}};
    Played mouse = play(wheelAndClick, true);
    // The first move reports no delta, although the position jumps from the origin to (100, 100).
    EXPECT_NE(mouse.snapshots[0].find("mouse(100.0,100.0)d(0.0,0.0)s(0.0,0.0)HD-"), std::string::npos)
        << mouse.snapshots[0];
    // The two wheel steps of one frame add up: 1 + 2 = 3. Snapshot 2 is the first quiet frame,
    // where scroll is back at zero.
    EXPECT_NE(mouse.snapshots[1].find("s(0.0,3.0)H--"), std::string::npos) << mouse.snapshots[1];
    EXPECT_NE(mouse.snapshots[2].find("s(0.0,0.0)"), std::string::npos) << mouse.snapshots[2];
}

// The source is a member of the derived fixture, so it is built after the input system it refers
// to and destroyed before it.
struct SdlFixture : InputFixture {
    SdlInputSource source{input, kWidth, kHeight};
};

TEST_F(SdlFixture, TouchSynthesizedMouseEventsNeverClick) {
    // The fixture has already built the source here. With both hints at "0" SDL makes no mouse
    // events from touches and no touches from the mouse. The rest of the test sends such events by
    // hand, to show that they are ignored even if they arrive.
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS), "0");
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_MOUSE_TOUCH_EVENTS), "0");

    SDL_Event down = fingerEvent(finger(0, TouchPhase::Began, kA));
    SDL_Event motion{}, press{}, release{}, wheelEvent{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    motion.motion.x = 200;
    motion.motion.y = 300;
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.which = SDL_TOUCH_MOUSEID;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 200;
    press.button.y = 300;
    // Copied once press is complete, so the release has the same mouse id, button and position.
    release = press;
    release.type = SDL_MOUSEBUTTONUP;
    wheelEvent.type = SDL_MOUSEWHEEL;
    wheelEvent.wheel.which = SDL_TOUCH_MOUSEID;
    wheelEvent.wheel.preciseY = 1;
    // The mouse events are claimed, not handed back to the caller, yet only the finger may have an
    // effect.
    for (const SDL_Event* e : {&down, &motion, &press, &wheelEvent}) EXPECT_TRUE(source.handle(*e));
    frame();
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_FALSE(input.mouse().left().held());
    EXPECT_FALSE(input.mouse().left().downThisFrame());
    EXPECT_EQ(input.mouse().position(), Vec2{});
    EXPECT_EQ(input.mouse().scroll(), Vec2{});
    EXPECT_EQ(input.pointer().kind, PointerKind::Touch);
    EXPECT_EQ(input.lastUsedDevice(), InputDeviceKind::Touch);

    // Sent in a later frame than the press, so an unwanted release would show up on its own.
    EXPECT_TRUE(source.handle(release));
    frame();
    EXPECT_FALSE(input.mouse().left().upThisFrame());

    // A mouse posing as a finger does not touch either.
    SDL_Event mouseFinger = fingerEvent(finger(1, TouchPhase::Began, kB));
    mouseFinger.tfinger.touchId = SDL_MOUSE_TOUCHID;
    EXPECT_TRUE(source.handle(mouseFinger));
    frame();
    // The one touch is finger 0, which is still down. The posing finger would have made it two.
    EXPECT_EQ(input.touchCount(), 1);
}

TEST_F(SdlFixture, CoordinatesBecomeBottomLeftScreenPixels) {
    struct Case { int x, y; Vec2 screen; };
    // Window row 0 is the top, which is y 600 on screen, and row 100 is y 500. Dividing by 800 and
    // 600 gives the finger form of the same point, so both conversions must agree.
    for (Case c : {Case{0, 0, {0, 600}}, Case{800, 600, {800, 0}}, Case{200, 100, {200, 500}}}) {
        EXPECT_EQ(source.windowToScreen(c.x, c.y), c.screen);
        EXPECT_EQ(source.fingerToScreen(static_cast<float>(c.x) / 800.f, static_cast<float>(c.y) / 600.f), c.screen);
    }
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 101;
    resize.window.data2 = 51;
    EXPECT_FALSE(source.handle(resize)); // the caller sees it too
    // The new size is in use at once, without a frame: with 51 rows the top one is y 50.
    EXPECT_EQ(source.windowToScreen(0, 0), (Vec2{0, 50}));
    EXPECT_EQ(source.fingerToScreen(1, 0), (Vec2{100, 50}));

    LogCapture log;
    source.setWindowSize(0, -3);
    EXPECT_TRUE(log.contains(LogLevel::Error, "window size 0x-3"));
    // The former 101 x 51 window would give (100, 0) here. The result is that of a window one
    // pixel wide and high.
    EXPECT_EQ(source.fingerToScreen(1, 1), (Vec2{0, 0}));
}

TEST_F(SdlFixture, KeysTranslateAndRepeatsAreDropped) {
    // Expects every key event to be claimed, repeats and unknown keys included.
    auto key = [&](SDL_Keycode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = code;
        e.key.repeat = repeat ? 1 : 0;
        EXPECT_TRUE(source.handle(e));
    };
    struct Case { SDL_Keycode code; Key key; };
    // Takes both ends of the letter, digit and function key ranges, then single keys and modifiers
    // whose left and right sides are told apart. Each key is released before the next one starts.
    for (Case c : {Case{SDLK_a, Key::A}, Case{SDLK_z, Key::Z}, Case{SDLK_0, Key::Digit0}, Case{SDLK_9, Key::Digit9},
                   Case{SDLK_F1, Key::F1}, Case{SDLK_F12, Key::F12}, Case{SDLK_LEFT, Key::Left},
                   Case{SDLK_RETURN, Key::Enter}, Case{SDLK_BACKSPACE, Key::Backspace},
                   Case{SDLK_RSHIFT, Key::RightShift}, Case{SDLK_LCTRL, Key::LeftCtrl}, Case{SDLK_RALT, Key::RightAlt}}) {
        SCOPED_TRACE(enumName(c.key));
        key(c.code, true);
        frame();
        EXPECT_TRUE(input.keyboard().downThisFrame(c.key));
        key(c.code, false);
        frame();
        EXPECT_TRUE(input.keyboard().upThisFrame(c.key));
    }

    key(SDLK_ESCAPE, true);
    frame();
    // Escape doubles as the back button. The repeat that follows must not report a second press,
    // while the key itself stays held.
    EXPECT_TRUE(input.backButtonDown());
    key(SDLK_ESCAPE, true, true); // auto-repeat while held
    frame();
    EXPECT_FALSE(input.backButtonDown());
    EXPECT_TRUE(input.keyboard().held(Key::Escape));
    // The release and the unknown key share a frame, so the last check shows that the unknown key
    // is not counted as a press either.
    key(SDLK_ESCAPE, false);
    key(SDLK_CAPSLOCK, true); // not one of ours: taken, ignored
    frame();
    EXPECT_FALSE(input.keyboard().held(Key::Escape));
    EXPECT_FALSE(input.keyboard().anyKeyDownThisFrame());
}

TEST_F(SdlFixture, ControllersBecomeGamepads) {
    Strings events;
    input.gamepadAdded.add([&](const Gamepad& p) { events.push_back("added " + std::to_string(p.id())); });
    input.gamepadRemoved.add([&](const Gamepad& p) { events.push_back("removed " + std::to_string(p.id())); });

    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    // This is SDL's instance id. No device-added event precedes it, so the first button event
    // alone has to bring up the pad.
    b.cbutton.which = 7;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    EXPECT_TRUE(source.handle(b));
    auto axis = [&](Uint8 which, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = 7;
        e.caxis.axis = which;
        e.caxis.value = value;
        EXPECT_TRUE(source.handle(e));
    };
    axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // SDL's stick axes grow downward, so full up is -32768 and must come out as +1. The positive
    // side ends at 32767, yet both ends have to reach exactly 1.
    axis(SDL_CONTROLLER_AXIS_LEFTY, -32768); // pushed up
    axis(SDL_CONTROLLER_AXIS_RIGHTY, 16384);
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    frame();
    // Asserted, not merely expected, because the lines below dereference the pad.
    ASSERT_EQ(input.gamepadCount(), 1);
    const Gamepad* pad = input.currentGamepad();
    ASSERT_NE(pad, nullptr);
    // One entry only: the axis events that followed the button reuse the same pad. Its id is the
    // input system's own and is not assumed to be 7.
    EXPECT_EQ(events, Strings{"added " + std::to_string(pad->id())});
    EXPECT_TRUE(pad->button(GamepadButton::South).downThisFrame());
    EXPECT_EQ(pad->stickRaw(GamepadStick::Left), (Vec2{1, 1}));
    // 16384 is just over half of 32767, hence the tolerance. Pushed down, it turns negative.
    EXPECT_NEAR(pad->stickRaw(GamepadStick::Right).y, -0.5f, 1e-3);
    EXPECT_FLOAT_EQ(pad->trigger(GamepadTrigger::Right), 1);
    EXPECT_EQ(input.lastUsedDevice(), InputDeviceKind::Gamepad);

    // Releases a button that was never pressed, which must leave it not held.
    b.type = SDL_CONTROLLERBUTTONUP;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_BACK;
    source.handle(b);
    frame();
    EXPECT_FALSE(pad->button(GamepadButton::Select).held());

    // Kept before the removal, since pad is not used again once the controller is gone.
    int id = pad->id();
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 7;
    EXPECT_TRUE(source.handle(removed));
    frame();
    EXPECT_EQ(input.gamepadCount(), 0);
    EXPECT_EQ(events.back(), "removed " + std::to_string(id));

    // Without SDL's controller subsystem a new device cannot open: logged, no pad.
    LogCapture log;
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // In an added event this is a device index, whereas the removal above names an instance id.
    added.cdevice.which = 0;
    EXPECT_TRUE(source.handle(added));
    frame();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "cannot open game controller 0"));
    EXPECT_EQ(input.gamepadCount(), 0);
}

TEST_F(SdlFixture, OtherEventsAreLeftToTheCaller) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(source.handle(quit));
    SDL_Event stray = fingerEvent(finger(4, TouchPhase::Moved, kA)); // never went down
    // Installed before the event is handled, so the warning is caught whether it comes from
    // handle() or from the frame.
    LogCapture log;
    EXPECT_TRUE(source.handle(stray));
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "was never down"));
}
