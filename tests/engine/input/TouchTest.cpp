/*
 * Drives touches through injectTouch() and checks what the input system reports after each frame:
 * phases, deltas, order, tap counts and the pointer that follows a finger. Injected touches wait
 * until frame() applies them, so each step injects, runs a frame and then reads. A lifted finger
 * stays in the list for one more frame with its final phase and is gone in the next. The tests use
 * the fixture's fixed step of 1/60 second, which lets them express durations as numbers of frames.
 */
#include "InputTestUtil.h"

#include "engine/log/Log.h"

#include <cmath>

using namespace engine;
using namespace input_test;

namespace {
using TouchFixture = InputFixture;
}

TEST_F(TouchFixture, AFingerGoesThroughItsPhasesWithDeltas) {
    input.injectTouch(4, TouchPhase::Began, {10, 20});
    EXPECT_EQ(input.touchCount(), 0); // applied at the next Input phase
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).id, 4);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).delta, Vec2{});

    input.injectTouch(4, TouchPhase::Moved, {15, 20});
    input.injectTouch(4, TouchPhase::Moved, {30, 25});
    frame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).position, (Vec2{30, 25}));
    // Measured from the last frame's position, (10, 20) to (30, 25), and not from the move in
    // between, which would give (15, 5).
    EXPECT_EQ(input.touch(0).delta, (Vec2{20, 5})); // both moves of the frame

    input.injectTouch(4, TouchPhase::Moved, {30, 25}); // no change
    frame();
    // The phase follows the change in position, not the kind of event received.
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touch(0).delta, Vec2{});

    input.injectTouch(4, TouchPhase::Canceled, {31, 25});
    frame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Canceled);
    // The final event carries a position too, so its last step from x 30 to 31 still counts.
    EXPECT_EQ(input.touch(0).delta, (Vec2{1, 0}));
    EXPECT_EQ(input.touch(0).startPosition, (Vec2{10, 20}));
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(TouchFixture, FingersKeepTheirOrderAndIdsWhileOthersLift) {
    input.injectTouch(0, TouchPhase::Began, {0, 0});
    input.injectTouch(1, TouchPhase::Began, {100, 0});
    frame();
    input.injectTouch(2, TouchPhase::Began, {200, 0});
    input.injectTouch(0, TouchPhase::Ended, {0, 0});
    frame();
    // Finger 0 keeps its slot while it shows Ended, so the new finger makes three for this frame.
    ASSERT_EQ(input.touchCount(), 3);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.touch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touch(2).phase, TouchPhase::Began);
    frame();
    ASSERT_EQ(input.touchCount(), 2);
    // The others have moved up by one. An index is good for one frame only, while find() by id
    // keeps working across frames.
    EXPECT_EQ(input.touch(0).id, 1);
    EXPECT_EQ(input.touch(1).id, 2);
    ASSERT_NE(input.touchscreen().find(2), nullptr);
    EXPECT_EQ(input.touchscreen().find(2)->position, (Vec2{200, 0}));
    EXPECT_EQ(input.touchscreen().find(0), nullptr);
}

TEST_F(TouchFixture, TapCountsFollowQuickTapsAtOnePlace) {
    // Each tap: down, then up after `held` frames at `upAt`; then `gap` quiet frames.
    struct Tap { Vec2 at; Vec2 upAt; int held; int gap; int expectedCount; };
    // The rows form one sequence, and each count depends on the row before it. The count is set
    // when the finger goes down and stays the same through its release. At 60 frames per second a
    // gap of 3 is 0.05 s, the gap of 40 about 0.67 s and the hold of 45 is 0.75 s.
    const Tap taps[] = {
        {{100, 100}, {100, 100}, 1, 3, 1},
        {{105, 98}, {105, 98}, 2, 3, 2},     // near and soon: double tap
        {{110, 100}, {110, 100}, 1, 40, 3},  // triple; then a long pause
        {{110, 100}, {110, 100}, 1, 1, 1},   // too late to continue
        {{400, 400}, {400, 400}, 1, 1, 1},   // too far from the last tap
        {{400, 400}, {480, 400}, 1, 1, 2},   // continues, but moved away: not a tap itself
        {{480, 400}, {480, 400}, 1, 1, 1},
        {{480, 400}, {480, 400}, 45, 1, 2},  // held too long to count as a tap
        {{480, 400}, {480, 400}, 1, 1, 1},
    };
    for (const Tap& t : taps) {
        input.injectTouch(0, TouchPhase::Began, t.at);
        frame();
        EXPECT_EQ(input.touch(0).tapCount, t.expectedCount) << t.at.x << "," << t.at.y;
        // The frame that showed Began is the first of the held frames. With held at 1 no frame is
        // added, and the end comes in the very next one.
        frames(t.held - 1);
        input.injectTouch(0, TouchPhase::Ended, t.upAt);
        frame();
        EXPECT_EQ(input.touch(0).tapCount, t.expectedCount);
        frames(t.gap);
    }
}

TEST_F(TouchFixture, BadTouchInputIsLoggedAndDropped) {
    // Each bad event has its own id, so each message can be traced to one call.
    LogCapture log;
    input.injectTouch(7, TouchPhase::Moved, {1, 1});
    input.injectTouch(8, TouchPhase::Ended, {1, 1});
    input.injectTouch(9, TouchPhase::Began, {NAN, 1});
    input.injectTouch(10, static_cast<TouchPhase>(42), {1, 1});
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "move of touch 7 that is not down"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "end of touch 8 that is not down"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "touch 9: position is not a number"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "touch 10: unknown phase 42"));

    input.injectTouch(1, TouchPhase::Began, {5, 5});
    frame();
    input.injectTouch(1, TouchPhase::Began, {6, 5}); // already down: taken as a move
    frame();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "touch 1 began while already down"));
    // The second Began lies one pixel away. At the same position there would be no change to show
    // as a move.
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);

    // A bad index still returns a usable touch, with id -1 and already ended, so a caller can read
    // it without a check.
    const Touch& none = input.touch(3);
    EXPECT_EQ(none.id, -1);
    EXPECT_TRUE(none.ended());
    EXPECT_TRUE(log.contains(LogLevel::Error, "touch index 3 out of range"));
}

TEST_F(TouchFixture, PointerFollowsThePrimaryFinger) {
    input.injectTouch(0, TouchPhase::Began, {10, 10});
    input.injectTouch(1, TouchPhase::Began, {90, 90});
    frame();
    EXPECT_EQ(input.pointer().kind, PointerKind::Touch);
    EXPECT_EQ(input.pointer().position, (Vec2{10, 10}));
    EXPECT_TRUE(input.pointer().press.downThisFrame());

    input.injectTouch(0, TouchPhase::Moved, {20, 10});
    input.injectTouch(1, TouchPhase::Moved, {95, 90});
    frame();
    EXPECT_EQ(input.pointer().position, (Vec2{20, 10}));
    // Only finger 0 counts: x goes from 10 to 20, and finger 1's move has no part in it.
    EXPECT_EQ(input.pointer().delta, (Vec2{10, 0}));
    EXPECT_TRUE(input.pointer().press.held());

    // The primary lifts: the pointer releases where it was, and the finger
    // still down does not take over.
    input.injectTouch(0, TouchPhase::Ended, {20, 10});
    frame();
    EXPECT_TRUE(input.pointer().press.upThisFrame());
    input.injectTouch(1, TouchPhase::Moved, {50, 50});
    frame();
    EXPECT_FALSE(input.pointer().press.held());
    EXPECT_EQ(input.pointer().position, (Vec2{20, 10}));

    input.injectTouch(2, TouchPhase::Began, {60, 60}); // finger 1 still down
    frame();
    // A new finger does not become primary while another one is still down, even though the
    // pointer has none.
    EXPECT_FALSE(input.pointer().press.held());
    input.injectTouch(1, TouchPhase::Ended, {50, 50});
    input.injectTouch(2, TouchPhase::Ended, {60, 60});
    // The first frame shows both fingers as Ended and the second clears them, so finger 3 starts
    // from an empty screen.
    frame();
    frame();
    input.injectTouch(3, TouchPhase::Began, {70, 70}); // all lifted: a new primary
    frame();
    EXPECT_TRUE(input.pointer().press.downThisFrame());
    EXPECT_EQ(input.pointer().position, (Vec2{70, 70}));
}
