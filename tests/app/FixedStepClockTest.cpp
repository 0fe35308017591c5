// --fixed-step: the game's own clock moves one frame step a frame, so the
// real-time reads of the game count frames, whatever the machine's speed;
// without it the system clock runs them.
#include "support/TempDir.h"

#include "app/common/GameApp.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Compares the engine's time readings around a run of headless frames, once with the fixed step
// and once without. emptyGame() builds the options for both from two empty temporary folders, and
// the tests call frame() themselves without start() or run(). A real sleep between frames tells
// the clocks apart: the fixed step must ignore it and the system clock must show it.
app::AppOptions emptyGame(const test_support::TempDir& data, const test_support::TempDir& content, bool fixedStep) {
    app::AppOptions options;
    options.headless = true;
    options.fixedStep = fixedStep;
    options.dataDir = data.path();
    options.contentDir = content.path();
    return options;
}

TEST(FixedStepClock, RealTimeAndGameTimeMoveOneStepAFrameAndTheDateStartsNow) {
    test_support::TempDir data, content;
    // Read before the game exists, so the game's date cannot start earlier than this.
    const int64_t before = engine::SystemClock().utcUnixMicros();
    app::GameApp game(emptyGame(data, content, true));
    const double start = engine::Time::realtimeSinceStartup();
    const double gameStart = engine::Time::time();
    for (int i = 0; i < 90; ++i) {
        game.frame();
        if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(30)); // real time that must not count
    }
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - start, 90 * app::GameApp::kFrameStep, 1e-6);
    EXPECT_NEAR(engine::Time::time() - gameStart, 90 * app::GameApp::kFrameStep, 1e-4);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), app::GameApp::kFrameStep);
    const int64_t utc = game.engine().loop().clock().utcUnixMicros();
    // 90 frames at 60 a second are 1.5 s, or 1,500,000 microseconds.
    EXPECT_GE(utc, before + 1'500'000) << "the date moves with the frames";
    EXPECT_LT(utc, engine::SystemClock().utcUnixMicros() + 60'000'000) << "and starts at the system's date";
}

TEST(FixedStepClock, WithoutItTheSystemClockGivesRealTime) {
    test_support::TempDir data, content;
    app::GameApp game(emptyGame(data, content, false));
    const double start = engine::Time::realtimeSinceStartup();
    game.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    game.frame();
    // Slightly under the 60 ms slept, to leave room for rounding. Two counted steps would give
    // only about 33 ms, so a stepped clock fails here.
    EXPECT_GE(engine::Time::realtimeSinceStartup() - start, 0.055);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), app::GameApp::kFrameStep) << "headless frames still step";
}

} // namespace
