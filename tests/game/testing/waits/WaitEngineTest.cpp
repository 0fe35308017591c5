// The wait engine: conditions, and waits that end on the fake clock.
#include "../TestingFixture.h"

#include "engine/log/Log.h"
#include "game/testing/waits/CorvaneWaitEngine.h"

#include <gtest/gtest.h>

using game::testing::CorvaneWaitEngine;
using game::testing::WaitResult;
using testing_test::TestingFixture;

namespace {

class WaitEngineTest : public TestingFixture {
protected:
    // Runs a wait nested in a routine on the executor; `done` once it ended.
    void run(engine::Routine wait) {
        // Cleared before the start, because a wait that can end at once sets done before
        // startRoutine returns.
        done = false;
        executor->startRoutine(nested(std::move(wait), done));
    }
    // The coroutine keeps ended as a reference across its suspensions, so the flag has to outlive
    // the routine. That is why done is a member of the fixture and not a local of run.
    static engine::Routine nested(engine::Routine inner, bool& ended) {
        co_await std::move(inner);
        ended = true;
    }
    bool done = false;
    WaitResult result;
};

} // namespace

TEST_F(WaitEngineTest, ConditionsWithoutAnAdapter) {
    engine::GameObject* far = tagged("Far Lamp");
    far->transform().setPosition({1e6f, 0, 0});
    tagged("Hidden")->setActive(false);
    engine::LogCapture log;
    EXPECT_TRUE(CorvaneWaitEngine::EvaluateCondition(""));
    EXPECT_TRUE(CorvaneWaitEngine::EvaluateCondition("ready"));
    EXPECT_TRUE(CorvaneWaitEngine::EvaluateCondition("sceneLoaded"));
    EXPECT_TRUE(CorvaneWaitEngine::EvaluateCondition("visible:far-lamp")) << "off screen counts";
    EXPECT_TRUE(CorvaneWaitEngine::EvaluateCondition("exists:far-lamp"));
    EXPECT_FALSE(CorvaneWaitEngine::EvaluateCondition("exists:hidden"));
    // Without an adapter an unknown name counts as met and only logs a warning, so a misspelt
    // condition does not hold up a wait.
    EXPECT_TRUE(CorvaneWaitEngine::EvaluateCondition("doorOpen"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Unknown wait condition: doorOpen"));
    EXPECT_EQ(CorvaneWaitEngine::GetAvailableConditions(),
              (std::vector<std::string>{"ready", "sceneLoaded", "exists:<objectId>", "visible:<objectId>"}));

    // Registering the adapter changes the answers for the rest of the test, so the checks without
    // one have to come first.
    auto adapter = registerAdapter();
    adapter->ready = false;
    EXPECT_FALSE(CorvaneWaitEngine::EvaluateCondition("ready"));
    EXPECT_FALSE(CorvaneWaitEngine::EvaluateCondition("doorOpen")) << "the adapter answers now";
    EXPECT_EQ(CorvaneWaitEngine::GetAvailableConditions().back(), "idle");
}

TEST_F(WaitEngineTest, WaitsEndAtOnceWhenTheyCan) {
    tagged("Lamp");
    run(CorvaneWaitEngine::WaitForCondition("ready", 0, 0, result));
    EXPECT_TRUE(done);
    EXPECT_FALSE(result.Success) << "a time-out of 0 fails even when the condition holds";

    run(CorvaneWaitEngine::WaitForObject("lamp", 1, result));
    EXPECT_TRUE(done);
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.Condition, "exists:lamp");
    // Exactly 0: the condition is tried before any frame or poll interval passes.
    EXPECT_EQ(result.ElapsedSeconds, 0);

    run(CorvaneWaitEngine::WaitUntilReady(1, result));
    EXPECT_TRUE(done);
    EXPECT_TRUE(result.Success) << "no adapter: ready";
}

TEST_F(WaitEngineTest, WaitsTimeOutOnRealTimeWithPollIntervals) {
    auto adapter = registerAdapter();
    adapter->ready = false;
    engine::LogCapture log;
    run(CorvaneWaitEngine::WaitUntilReady(0.5f, result));
    // The two steps straddle the limit of 0.5 s: still waiting at 0.45 s, ended by 0.55 s.
    seconds(0.45);
    EXPECT_FALSE(done);
    seconds(0.1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "WaitUntilReady timed out after 0.5s. Reason: loading panel"));

    // With the scale at 0 scaled time stands still, so a wait that counted it would never time
    // out.
    engine::Time::setTimeScale(0); // real-time waits go on
    // With a poll every 0.25 s the fourth interval ends at 1.0 s. The wait is therefore still open
    // at 0.9 s and over by 1.1 s.
    run(CorvaneWaitEngine::WaitForCondition("exists:ghost", 1, 0.25f, result));
    realSeconds(0.9);
    EXPECT_FALSE(done);
    realSeconds(0.2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(result.Success);
    EXPECT_FLOAT_EQ(result.ElapsedSeconds, 1.0f) << "four intervals of 0.25 s";
    engine::Time::setTimeScale(1);

    run(CorvaneWaitEngine::WaitForObject("late", 2, result));
    seconds(0.5);
    // The object appears a quarter of the way into the 2 s limit. One more frame is enough to find
    // it, and the elapsed time reports the moment of success, not the limit.
    tagged("Late");
    frames(1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(result.Success);
    EXPECT_NEAR(result.ElapsedSeconds, 0.5, 0.05);
}
