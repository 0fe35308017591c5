// The launcher-icon schedule: started with the values in force (at least
// 1 s) on pause, stopped on resume, reset at a finished level, silent once
// the game is completed; the remote document and the icon report.
#include "support/LevelTestUtil.h"

#include "game/analytics/EventLoggingController.h"
#include "game/startup/IconWorkLifecycle.h"

using namespace level_test;
using game::IconWorkLifecycle;

namespace {

// SetUp lets the component run one frame, so its first-start time is already stored when a test
// body begins. Tests then drive it through pause broadcasts and direct calls, and read what
// reached the scheduler double.
class IconScheduleTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        icons = add<IconWorkLifecycle>("Icons");
        frames(1);
    }
    // Scheduler calls by name, in order. A call that fails is listed as well.
    std::vector<std::string>& calls() { return doubles.icons->calls; }
    // The clock gives microseconds; stored and scheduled times are whole milliseconds.
    int64_t nowMs() const { return clock.utcUnixMicros() / 1000; }
    IconWorkLifecycle* icons = nullptr;
};

} // namespace

TEST_F(IconScheduleTest, PauseStartsResumeStopsAndALevelResets) {
    EXPECT_EQ(store().getString(IconWorkLifecycle::kLastLevelKey), std::to_string(nowMs()))
        << "the first start counts as the last finished level";
    const int64_t firstStart = nowMs();
    world().broadcastApplicationPause(true);
    ASSERT_EQ(doubles.icons->starts.size(), 1u);
    // Refers into the recorded list, so it is read before a later pause appends another start.
    const platform::IconSchedule& s = doubles.icons->starts[0];
    // The defaults in force without a remote document: 2 hours to the first run, then one every 12
    // hours.
    EXPECT_EQ(s.firstDelaySeconds, 7200);
    EXPECT_EQ(s.stepSeconds, 43200);
    EXPECT_EQ(s.thresholds, (std::vector<int32_t>{36000, 54000, 72000, 108000, 144000, 180000}));
    EXPECT_EQ(s.lastLevelPassedUtcMs, firstStart);
    EXPECT_TRUE(s.enabled);
    world().broadcastApplicationPause(false);
    EXPECT_EQ(calls(), (std::vector<std::string>{"start", "stop"}));

    // Without moving the clock, the new time would equal the first start and a stale value would
    // pass unnoticed. The new time must reach the reset, the store and the next start.
    clock.advance(90);
    icons->UserPassedLevelTrigger();
    ASSERT_EQ(doubles.icons->resets.size(), 1u);
    EXPECT_EQ(doubles.icons->resets[0], nowMs());
    EXPECT_EQ(store().getString(IconWorkLifecycle::kLastLevelKey), std::to_string(nowMs()));
    world().broadcastApplicationPause(true);
    EXPECT_EQ(doubles.icons->starts.back().lastLevelPassedUtcMs, nowMs());

    // Values of 0 or below reach the scheduler as 1.
    for (int32_t value : {0, -5}) {
        // Written straight into the live record, so the lower bound has to be applied when the
        // schedule is handed over on pause, not just when a document is loaded.
        icons->scheduleIcons.firstInvokeAfterPauseSeconds = value;
        icons->scheduleIcons.stepSeconds = value;
        world().broadcastApplicationPause(true);
        EXPECT_EQ(doubles.icons->starts.back().firstDelaySeconds, 1);
        EXPECT_EQ(doubles.icons->starts.back().stepSeconds, 1);
    }

    // A failing scheduler is only a warning.
    doubles.icons->fail = true;
    world().broadcastApplicationPause(false);
    icons->UserPassedLevelTrigger();
    EXPECT_EQ(calls().back(), "forceReset");
}

TEST_F(IconScheduleTest, NothingReachesTheSchedulerOnceTheGameIsCompleted) {
    // Set after the component has started, so the mark must be read at each event and not once at
    // start-up.
    store().setInt(IconWorkLifecycle::kGameCompletedKey, 1);
    calls().clear();
    world().broadcastApplicationPause(true);
    world().broadcastApplicationPause(false);
    icons->UserPassedLevelTrigger();
    EXPECT_TRUE(calls().empty());

    // Completion is taken back first, so that only the blocker can be what holds the calls.
    store().setInt(IconWorkLifecycle::kGameCompletedKey, 0);
    icons->firstOpenDelayBlocker = true;
    world().broadcastApplicationPause(true);
    EXPECT_TRUE(calls().empty()) << "the first-open blocker holds pause and resume";
}

TEST_F(IconScheduleTest, TheRemoteDocumentReplacesTheValuesAndKeepsMissingDefaults) {
    icons->LoadFromJson(R"({"enabled": false})");
    EXPECT_FALSE(icons->scheduleIcons.enabled);
    EXPECT_EQ(icons->scheduleIcons.firstInvokeAfterPauseSeconds, 7200);
    EXPECT_EQ(icons->scheduleIcons.stepSeconds, 43200);
    EXPECT_EQ(icons->scheduleIcons.firstOpenDelayInSeconds, 86400);
    EXPECT_EQ(icons->scheduleIcons.thresholds.size(), 6u);

    icons->LoadFromJson(R"({"stepSeconds": 60, "thresholds": [10, 20], "comment": "test"})");
    // The previous document switched this off. It is on again because each load begins from the
    // defaults and not from the values in force.
    EXPECT_TRUE(icons->scheduleIcons.enabled) << "a new record from the defaults";
    EXPECT_EQ(icons->scheduleIcons.stepSeconds, 60);
    EXPECT_EQ(icons->scheduleIcons.thresholds, (std::vector<int32_t>{10, 20}));

    // Broken syntax, a value of the wrong kind and a top level that is no object. Each rejects the
    // whole document, so the 60 from the last good one stays.
    for (const char* bad : {"{not json", R"({"stepSeconds": "soon"})", "[1, 2]"}) {
        SCOPED_TRACE(bad);
        icons->LoadFromJson(bad);
        EXPECT_EQ(icons->scheduleIcons.stepSeconds, 60) << "a bad document keeps the values in force";
    }
    const size_t before = doubles.icons->calls.size();
    icons->LoadFromJson("");
    EXPECT_EQ(doubles.icons->calls.size(), before) << "an empty document is only a warning";
}

TEST_F(IconScheduleTest, OnlyANumberedIconIsReported) {
    add<game::EventLoggingController>("Events");
    game::Constants::firebaseLogEnabled = true;
    frames(1);
    // Loading a document also reports the current icon. "0" and "x" both give number 0 and are
    // skipped, as is the name returned while the scheduler fails; "3" gives 3 and is sent.
    for (const char* suffix : {"0", "3", "x"}) {
        doubles.icons->icon = suffix;
        icons->LoadFromJson(R"({"enabled": false})");
    }
    doubles.icons->fail = true;
    icons->LoadFromJson("{}");
    doubles.icons->fail = false;
    const auto reported = doubles.analytics->named("icon_change_event");
    ASSERT_EQ(reported.size(), 1u) << "only Icon_3";
    EXPECT_EQ(reported[0].text("icon_name"), "Icon_3");
    EXPECT_EQ(reported[0].text("icon_change_enabled"), "False");

    EXPECT_EQ(IconWorkLifecycle::IconNumber("Icon_3"), 3);
    // The digits after the underscore count up to the first other character, so a suffix is
    // allowed. No digits at all gives 0, the same as Icon_0.
    EXPECT_EQ(IconWorkLifecycle::IconNumber("Icon_12_autumn"), 12);
    EXPECT_EQ(IconWorkLifecycle::IconNumber("Icon_0"), 0);
    EXPECT_EQ(IconWorkLifecycle::IconNumber("Icon_x"), 0);
    EXPECT_EQ(IconWorkLifecycle::IconNumber("icon_error_ignore"), 0);
    EXPECT_EQ(IconWorkLifecycle::IconNumber("Icon_"), 0);

    doubles.icons->icon = "3";
    EXPECT_EQ(icons->GetCurrentIconName(), "Icon_3");
    doubles.icons->fail = true;
    // This fallback name has number 0, which keeps a failed lookup out of the icon report.
    EXPECT_EQ(icons->GetCurrentIconName(), "icon_error_ignore");
}

TEST_F(IconScheduleTest, ALaterInstanceRemovesItself) {
    // The first instance keeps its place, and the newcomer's object is gone from the world within
    // one frame.
    add<IconWorkLifecycle>("Second");
    frames(1);
    EXPECT_EQ(IconWorkLifecycle::instance.get(), icons);
    EXPECT_EQ(world().find("Second"), nullptr);
}
