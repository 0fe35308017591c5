// When the live event is open: windows, event names, lengths and variants,
// the levels needed to join, and the re-checks, on the fake clock.

#include "LiveEventFixture.h"

namespace liveevent_test {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Left-out time parts count as zero, so utc(2025, 3, 8) is Saturday 00:00 sharp, the instant where
// the workday window ends and the weekend window begins.
DateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc); }

class LiveEventScheduleTest : public LiveEventFixture {
protected:
    // A reference into the controller's own list, so a change made through it takes effect without
    // being stored back. It is the entry that index 0 means in the schedule calls below.
    game::LiveOpsField& settings() { return liveOps->liveOpsSettings.field.liveOpsList[0]; }
    // The config flag is raised before the login, so that the login call already finds the
    // settings loaded. The second of settling lets the work started by the login finish before a
    // test looks at the result.
    void openGate() {
        tables().liveOpsRemoteConfigLoaded = true;
        tables().LiveOpsPlayerLoggedIn();
        settle(1);
    }
};

// A window includes its start and excludes its end: Friday 23:59 still belongs to
// Monday-to-Saturday, while Saturday 00:00 already opens the weekend. In the development test mode
// the hour is cut at minutes 0, 20, 30 and 50, so 10:25 gives 10:20 to 10:30. The 23:51 row shows
// the end rolling over into the next day.
TEST_F(LiveEventScheduleTest, WindowsAreTheWorkdaysTheWeekendOrTheTestMinutes) {
    struct Case {
        DateTime t;
        bool devTest;
        DateTime start, end;
    };
    const Case cases[] = {
        {utc(2025, 3, 3, 0, 0), false, utc(2025, 3, 3), utc(2025, 3, 8)},       // Monday
        {utc(2025, 3, 7, 23, 59), false, utc(2025, 3, 3), utc(2025, 3, 8)},     // Friday
        {utc(2025, 3, 8, 0, 0), false, utc(2025, 3, 8), utc(2025, 3, 10)},      // Saturday
        {utc(2025, 3, 9, 23, 59), false, utc(2025, 3, 8), utc(2025, 3, 10)},    // Sunday
        {utc(2025, 3, 5, 10, 25), true, utc(2025, 3, 5, 10, 20), utc(2025, 3, 5, 10, 30)},
        {utc(2025, 3, 5, 10, 55), true, utc(2025, 3, 5, 10, 50), utc(2025, 3, 5, 11, 0)},
        {utc(2025, 3, 5, 10, 0), true, utc(2025, 3, 5, 10, 0), utc(2025, 3, 5, 10, 20)},
        {utc(2025, 3, 5, 23, 51), true, utc(2025, 3, 5, 23, 50), utc(2025, 3, 6, 0, 0)},
        {utc(2025, 3, 5, 10, 30), true, utc(2025, 3, 5, 10, 30), utc(2025, 3, 5, 10, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t.toInvariantString());
        // Set before the two calls, because the same date gives a different window in each mode: a
        // Wednesday would otherwise yield Monday to Saturday.
        settings().devTestActive = c.devTest;
        EXPECT_EQ(schedule().GetDBEventStartTime(c.t, 0), c.start);
        EXPECT_EQ(schedule().GetDBEventEndTime(c.t, 0), c.end);
    }
}

// A variant counts just when the general switch and the switch of that day's kind are both on. The
// first row has the weekend test on, but its day is a Wednesday, so it gets the default 10 hours
// and "D".
TEST_F(LiveEventScheduleTest, LengthsAndVariantsFollowTheDayKindAndItsTest) {
    using V = game::LiveOpsABTesting::Value;
    struct Case {
        const char* what;
        DateTime t;
        bool testOn, workdayTest, weekendTest;
        V workday, weekend;
        double hours;
        const char* variant;
        bool workdayEvent;
    };
    const Case cases[] = {
        {"a Wednesday, only the weekend test on", utc(2025, 3, 5, 9), true, false, true, V::A, V::B, 10, "D", true},
        {"a Wednesday, variant A", utc(2025, 3, 5, 9), true, true, false, V::A, V::B, 11, "A", true},
        {"a Wednesday, variant B", utc(2025, 3, 5, 9), true, true, false, V::B, V::A, 12, "B", true},
        {"a Wednesday, default variant", utc(2025, 3, 5, 9), true, true, false, V::Default, V::A, 24, "D", true},
        {"a Wednesday, test off", utc(2025, 3, 5, 9), false, true, true, V::A, V::A, 10, "D", true},
        {"a Sunday, variant B", utc(2025, 3, 9, 9), true, false, true, V::A, V::B, 22, "B", false},
        {"a Sunday, no test", utc(2025, 3, 9, 9), false, false, false, V::A, V::B, 20, "D", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::LiveOpsABTesting& ab = settings().liveOpsSettings;
        // Cleared first, so that no switch or variant of the previous row reaches this one.
        ab = {};
        ab.testOn = c.testOn;
        ab.testWorkDayOn = c.workdayTest;
        ab.testWeekendOn = c.weekendTest;
        ab.valueWorkdayEvent = c.workday;
        ab.valueWeekendEvent = c.weekend;
        // Six different lengths, so the number of hours alone tells which day kind and which
        // variant were chosen: 22 can be nothing but the weekend's B.
        ab.WorkdayEventLengthDefault = 10;
        ab.WorkdayEventLengthA = 11;
        ab.WorkdayEventLengthB = 12;
        ab.WeekendEventLengthDefault = 20;
        ab.WeekendEventLengthA = 21;
        ab.WeekendEventLengthB = 22;
        // The rows share one store. Without this, a variant stored by an earlier row would satisfy
        // the hasKey check below and would also be read when the event's end is set.
        store().deleteKey("valueABTest");
        // GetEventLength() also records the day's kind in this field. Starting from false shows
        // that the Wednesday rows really set it.
        schedule().workdayEvent = false;
        EXPECT_DOUBLE_EQ(schedule().GetEventLength(0, c.t).totalHours(), c.hours);
        EXPECT_EQ(schedule().workdayEvent, c.workdayEvent);
        EXPECT_EQ(schedule().GetValueABTest(c.t, 0), c.variant);
        schedule().SetValueABTest(c.t, 0);
        // The variant is stored just when the test for this day's kind is running. On the
        // Wednesday with the weekend test alone on, no key may appear.
        const bool dayTest = c.testOn && (c.workdayEvent ? c.workdayTest : c.weekendTest);
        EXPECT_EQ(store().hasKey("valueABTest"), dayTest);
        // The player's own event at that moment lasts as long; a stored "D" is the default length.
        clock.setUtcUnixMicros(c.t.toUnixMilliseconds() * 1000);
        // The variables are worked out from the current time, so the clock must stand at the row's
        // moment before this call.
        schedule().SetUpLiveOpsDateTimeVars();
        // The two lengths differ in the default-variant row: GetEventLength() gives 24 hours
        // there, but the stored "D" makes the player's own event 10 hours long.
        const double expected = std::string(c.variant) == "D" && dayTest ? (c.workdayEvent ? 10 : 20) : c.hours;
        const DateTime now = game::Constants::ReturnCurrentDateTime();
        EXPECT_DOUBLE_EQ((game::Constants::LiveOpsEventEndTime - now).totalHours(), expected);
        // The start is put one second back, so the moment of joining already lies after it.
        EXPECT_EQ(game::Constants::LiveOpsEventStartTime, now - engine::TimeSpan::fromSeconds(1));
        // The end is kept as the decimal text of its binary form, which is how a later run can
        // find the same instant again.
        EXPECT_EQ(store().getString("liveOpsEndDate"), std::to_string(game::Constants::LiveOpsEventEndTime.toBinary()));
    }
}

// The minute of the hour picks the kind of event, while the length is two minutes for both. The
// upper bounds belong to the workday part: minutes 20 and 50 still count as workday, 21 and 51 do
// not.
TEST_F(LiveEventScheduleTest, TheDevelopmentTestModeMakesTwoMinuteEventsByTheMinute) {
    settings().devTestActive = true;
    const std::pair<int, bool> minutes[] = {{0, true}, {20, true}, {21, false}, {25, false}, {30, false}, {31, true}, {50, true}, {51, false}};
    for (const auto& [minute, workday] : minutes) {
        schedule().workdayEvent = false;
        EXPECT_DOUBLE_EQ(schedule().GetEventLength(0, utc(2025, 3, 5, 10, minute)).totalMinutes(), 2) << minute;
        EXPECT_EQ(schedule().workdayEvent, workday) << minute;
    }
    EXPECT_EQ(game::Constants::LiveOpsOffsetTime, 0);
}

TEST_F(LiveEventScheduleTest, ANewEventIsNamedAfterItsWindowAndOpens) {
    // The clock has to be set before the gate opens, because the name is built from the window
    // around the current time.
    clock.setUtcUnixMicros(micros(2025, 3, 4, 12, 0)); // a Tuesday
    openGate();
    // The name joins the settings' name, the variant and both ends of the window, with the day
    // before the month. Tuesday noon does not show in it, so players who arrive at different times
    // of one window with the same variant get the same name and can meet at the same tables.
    EXPECT_EQ(tables().eventName, "Spring_D_03-03-2025_00:00_08-03-2025_00:00");
    EXPECT_EQ(game::Constants::liveOpsWorkdayEventState, game::LiveOpsWorkdayEventState::CanStart);
    EXPECT_TRUE(liveOps->liveOpsEnabled);
    // No seconds but running means an event that is open and not yet joined.
    EXPECT_EQ(broadcasts.back(), (Broadcast{0, true, false}));
}

// With the marker present the need becomes the larger of completed levels plus one and the
// settings' number: 12 completed and 5 to start give 13, while 3 completed give 5, since 4 is
// less. Without the marker a stored need stands, here 9, and a need that is absent is worked out
// afresh, giving 1 for a new player.
TEST_F(LiveEventScheduleTest, TheLevelsNeededAreRecountedAfterACollection) {
    struct Case {
        int completed, numberToStart;
        bool marker;
        int stored; // before; 0: absent
        int need;
    };
    const Case cases[] = {{12, 5, true, 9, 13}, {3, 5, true, 9, 5}, {12, 5, false, 9, 9}, {0, 0, false, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed * 100 + c.numberToStart);
        completeLevels(c.completed);
        settings().numberToStartEvent = c.numberToStart;
        // Zero in the table means that the key is absent, which is a different case from a stored
        // need of zero.
        if (c.stored) store().setInt("liveOpsNumberToStart", c.stored);
        else store().deleteKey("liveOpsNumberToStart");
        // Rows without a marker need no deletion here, because SetupNewEvent() uses the marker up,
        // as the last check of the loop confirms.
        if (c.marker) store().setString("nextSetLiveOpsNumberToStart", "asd");
        schedule().SetupNewEvent(0);
        EXPECT_EQ(store().getInt("liveOpsNumberToStart"), c.need);
        EXPECT_FALSE(store().hasKey("nextSetLiveOpsNumberToStart"));
    }
}

// The kept end of the joined window blocks a second event in the same window, even after the
// reward has been collected and the seat given up.
TEST_F(LiveEventScheduleTest, APlayerWhoJoinedThisWindowWaitsForTheNextOne) {
    struct Case {
        const char* what;
        int64_t joined, collected;
        DateTime nextWindow;
    };
    const Case cases[] = {
        {"joined Tuesday, collected Thursday", micros(2026, 3, 3, 10), micros(2026, 3, 5, 18), utc(2026, 3, 7)},
        {"joined Saturday, collected Sunday", micros(2026, 3, 7, 10), micros(2026, 3, 8, 18), utc(2026, 3, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The event of the previous row would otherwise still be named in the store when this row
        // opens its own.
        store().deleteKey("eventName");
        clock.setUtcUnixMicros(c.joined);
        openGate();
        optIn();
        // Everything below depends on a real seat: without one there would be no kept window end
        // to wait for.
        ASSERT_TRUE(store().hasKey("databaseKey"));
        // Collected: the seat is gone, the window's end is kept.
        clock.setUtcUnixMicros(c.collected);
        store().deleteKey("databaseKey");
        // Switched on first, so that the check after the activation shows it being turned off, not
        // merely never started.
        liveOps->LiveOpsEnabled();
        backend->TryActivateLiveOps();
        settle(1);
        EXPECT_FALSE(liveOps->liveOpsEnabled);
        const double untilWindow = (c.nextWindow - game::Constants::ReturnCurrentDateTime()).totalSeconds();
        // From Thursday 18:00 to Saturday 00:00 there are 30 hours, so the re-check is due after
        // about 108006 seconds. The tolerance covers the time that passes while things settle.
        EXPECT_NEAR(schedule().lastRecheckSeconds, untilWindow + 6, 2);
        EXPECT_TRUE(backend->isInvoking("TryActivateLiveOps"));
        // After the window's end the re-check opens the next event.
        clock.setUtcUnixMicros(c.nextWindow.toUnixMilliseconds() * 1000 + 6000000);
        // Called directly, since the clock was moved in one jump and the waiting call has not run
        // its course.
        backend->TryActivateLiveOps();
        settle(1);
        EXPECT_TRUE(liveOps->liveOpsEnabled) << tables().eventName;
        EXPECT_NE(tables().eventName.find(game::LiveEventSchedule::eventDateText(c.nextWindow)), std::string::npos);
    }
}

TEST_F(LiveEventScheduleTest, AnEventShorterThanTheOffsetWaitsForItsEnd) {
    // The fixture's day is a Tuesday and no variant is in play, so the workday default is the
    // length that applies.
    settings().liveOpsSettings.WorkdayEventLengthDefault = 0;
    openGate();
    EXPECT_FALSE(liveOps->liveOpsEnabled);
    EXPECT_NEAR(schedule().lastRecheckSeconds, 6, 1e-6); // the end is now: 5 s and 1 s later
}

// The event's own end decides here, not the window's. Joined on Tuesday at 10:00 for 24 hours, it
// ends on Wednesday at 10:00, although the window stays open until Saturday.
TEST_F(LiveEventScheduleTest, AnEarlierEventContinuesOrEndsByItsStoredEnd) {
    openGate();
    optIn();
    ASSERT_GT(liveOps->remainingTime, 0);
    // A restart halfway: the countdown goes on from the stored end.
    advance(1);
    // Clears the running state in memory, so that the activation below has nothing but the store
    // to go on.
    liveOps->LiveOpsDisabled();
    clock.setUtcUnixMicros(micros(2026, 3, 3, 22, 0));
    backend->TryActivateLiveOps();
    settle(1);
    // From 22:00 to 10:00 the next day there are 12 hours. The few seconds of tolerance cover the
    // time spent joining, which moved the stored end slightly past 10:00.
    EXPECT_NEAR(liveOps->remainingTime, 12 * 3600.0, 5);
    EXPECT_FALSE(game::Constants::showLiveOpsFinishedDialog);
    // Past the end: the finished leaderboard opens with the reward waiting.
    shown.clear();
    liveOps->LiveOpsDisabled();
    // One hour past the player's own end, but still well inside the workday window.
    clock.setUtcUnixMicros(micros(2026, 3, 4, 11, 0));
    backend->TryActivateLiveOps();
    settle(1);
    EXPECT_TRUE(game::Constants::showLiveOpsFinishedDialog);
    EXPECT_EQ(game::Constants::liveOpsWorkdayEventState, game::LiveOpsWorkdayEventState::ShouldPickUpReward);
    EXPECT_TRUE(wasShown(game::DialogIDs::LiveOpsLeaderboardDialog));
    // Not running but finished is the broadcast that makes the menu button show the reward.
    EXPECT_EQ(broadcasts.back(), (Broadcast{0, false, true}));
}

} // namespace
} // namespace liveevent_test
