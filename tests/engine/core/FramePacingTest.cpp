// The loop's target frame rate: when the next frame is due on the clock,
// how a late frame restarts the schedule, and the rate the clock saw.
#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(FramePacingTest, WithoutATargetFramesAreNeverHeldBack) {
    FakeClock clock;
    FrameLoop loop(&clock, 1);
    EXPECT_EQ(loop.targetFrameRate(), 0);
    EXPECT_EQ(loop.vSyncCount(), 1);
    loop.frame();
    EXPECT_EQ(loop.secondsUntilNextFrame(), 0);
    for (double bad : {0.0, -5.0}) {
        loop.setTargetFrameRate(bad);
        loop.frame();
        EXPECT_EQ(loop.targetFrameRate(), 0) << bad;
        EXPECT_EQ(loop.secondsUntilNextFrame(), 0) << bad;
    }
}

TEST(FramePacingTest, FramesAreDueOnePeriodApartAndALateOneRestartsTheSchedule) {
    FakeClock clock;
    FrameLoop loop(&clock, 1);
    loop.setTargetFrameRate(10);
    loop.frame();
    EXPECT_NEAR(loop.secondsUntilNextFrame(), 0.1, 1e-9);
    clock.advance(0.04); // the frame's own work
    EXPECT_NEAR(loop.secondsUntilNextFrame(), 0.06, 1e-9);
    clock.advance(0.06);
    loop.frame(); // on time: the next is one period after the due time
    clock.advance(0.03);
    EXPECT_NEAR(loop.secondsUntilNextFrame(), 0.07, 1e-9);
    clock.advance(0.07 + 0.05); // half a period late: still on the schedule
    loop.frame();
    EXPECT_NEAR(loop.secondsUntilNextFrame(), 0.05, 1e-9);
    clock.advance(0.05 + 0.25); // more than a period late: no burst of frames to catch up
    loop.frame();
    EXPECT_NEAR(loop.secondsUntilNextFrame(), 0.1, 1e-9);
    loop.setTargetFrameRate(0);
    EXPECT_EQ(loop.secondsUntilNextFrame(), 0);
}

TEST(FramePacingTest, FramesRunBeforeTheyAreDueDoNotPushTheScheduleBack) {
    // A start that runs its loading frames back to back, then paces.
    FakeClock clock;
    FrameLoop loop(&clock, 1);
    loop.setTargetFrameRate(10);
    loop.frame();
    for (int i = 0; i < 20; ++i) {
        clock.advance(0.001);
        loop.frame();
    }
    EXPECT_NEAR(loop.secondsUntilNextFrame(), 0.1 - 0.02, 1e-9) << "still due one period after the first";
    clock.advance(loop.secondsUntilNextFrame());
    loop.frame();
    EXPECT_NEAR(loop.secondsUntilNextFrame(), 0.1, 1e-9);
}

TEST(FramePacingTest, TheMeasuredRateIsWhatTheClockSawOverTheLastFrames) {
    FakeClock clock;
    FrameLoop loop(&clock, 1);
    EXPECT_EQ(loop.measuredFrameRate(), 0);
    loop.frame();
    EXPECT_EQ(loop.measuredFrameRate(), 0) << "one frame has no rate";
    for (int i = 0; i < 10; ++i) {
        clock.advance(0.05);
        loop.frame();
    }
    EXPECT_NEAR(loop.measuredFrameRate(), 20, 1e-6);
    // Only the last frames count: a long run at 50 per second forgets the 20.
    for (int i = 0; i < FrameLoop::kMeasuredFrames; ++i) {
        clock.advance(0.02);
        loop.frame();
    }
    EXPECT_NEAR(loop.measuredFrameRate(), 50, 1e-6);
}

TEST(FramePacingTest, TheSyncCountIsKeptBetweenNoneAndFourRefreshes) {
    FakeClock clock;
    FrameLoop loop(&clock, 1);
    for (auto [asked, kept] : {std::pair{0, 0}, {2, 2}, {-1, 0}, {9, 4}}) {
        loop.setVSyncCount(asked);
        EXPECT_EQ(loop.vSyncCount(), kept) << asked;
    }
}
