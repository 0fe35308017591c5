/*
 * Decides whether the player resumes a stored event, finishes it or enters a new one, and when to
 * look again if none can start. CheckLiveOps is the entry point: a stored database key leads to
 * the old event's paths, otherwise SetupNewEvent works out the window, name and variant and hands
 * over to the tables. The state that outlives a launch sits in the settings store, while the
 * current times and workday state are shared through Constants. attach must come first, because
 * CheckLiveOps and SetupNewEvent do nothing without the tables.
 */
#include "game/liveops/LiveEventSchedule.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/util/Utf.h"
#include "game/EngineAccess.h"
#include "game/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/liveops/LiveEventTables.h"
#include "game/liveops/LiveOpsController.h"

#include <charconv>
#include <cstdio>

namespace game {

namespace {

constexpr const char* kTag = "LiveEventSchedule";
using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;
using Value = LiveOpsABTesting::Value;

// May be null, so callers check it before use.
LiveOpsController* controller() { return LiveOpsController::instance.get(); }

const char* letter(Value v) { return v == Value::A ? "A" : v == Value::B ? "B" : "D"; }

// Minutes are added as a time span, so 60 is valid: hour 23 with minute 60 gives 00:00 of the next
// day.
DateTime atMinute(DateTime day, int hour, int minute) {
    return day.date() + TimeSpan::fromHours(hour) + TimeSpan::fromMinutes(minute);
}

// The day's start of the window holding `when`: Monday of its week or Saturday of its weekend.
DateTime windowDay(DateTime when) {
    // Sunday is handled apart because it belongs to the Saturday before it. The last subtraction
    // relies on consecutive values for Monday to Friday: Thursday goes back three days.
    const int dow = static_cast<int>(when.dayOfWeek());
    const DateTime day = when.date();
    if (dow == static_cast<int>(DayOfWeek::Saturday)) return day;
    if (dow == static_cast<int>(DayOfWeek::Sunday)) return day - TimeSpan::fromDays(1);
    return day - TimeSpan::fromDays(dow - static_cast<int>(DayOfWeek::Monday));
}

} // namespace

LiveEventSchedule::LiveEventSchedule(engine::Behaviour& host) : host_(host) {}

// Without a controller, or with an index outside the list, callers get a default entry instead of
// a null. It is static so that the returned reference stays valid.
const LiveOpsField& LiveEventSchedule::entry(int index) const {
    static const LiveOpsField off{};
    const LiveOpsController* c = controller();
    if (!c || index < 0 || index >= static_cast<int>(c->liveOpsSettings.field.liveOpsList.size())) return off;
    return c->liveOpsSettings.field.liveOpsList[index];
}

bool LiveEventSchedule::isWorkday(DateTime when) {
    const DayOfWeek d = when.dayOfWeek();
    return d != DayOfWeek::Saturday && d != DayOfWeek::Sunday;
}

std::string LiveEventSchedule::eventDateText(DateTime when) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d_%02d:%02d", when.day(), when.month(), when.year(), when.hour(), when.minute());
    return text;
}

std::optional<DateTime> LiveEventSchedule::storedDate(const char* key) {
    engine::SettingsStore& s = settingsStore();
    if (!s.hasKey(key)) return std::nullopt;
    const std::string text = s.getString(key);
    std::int64_t binary = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    std::optional<DateTime> date;
    // The whole text must be a number: "123x" parses as 123 but stops before the end, so it is
    // refused like any other bad date.
    if (ec == std::errc() && end == text.data() + text.size()) date = DateTime::tryFromBinary(binary);
    if (!date) engine::Log::warning(kTag, std::string("stored \"") + key + "\" is not a date: " + text.substr(0, 40));
    return date;
}

void LiveEventSchedule::storeDate(const char* key, DateTime when) { settingsStore().setString(key, std::to_string(when.toBinary())); }

// ---- check

void LiveEventSchedule::CheckLiveOps() {
    if (!tables_) return;
    engine::SettingsStore& s = settingsStore();
    // The stored database key marks a player who already has a table. It is copied to the tables
    // even when the settings list is still empty and the check ends below.
    const bool seated = s.hasKey(LiveEventTables::kDatabaseKey);
    if (seated) tables_->databaseKey = s.getString(LiveEventTables::kDatabaseKey);
    const LiveOpsController* c = controller();
    if (!c || c->liveOpsSettings.field.liveOpsList.empty()) return;
    if (seated) {
        if (HasOldEventExpired()) OldEventExpired();
        else OldEventStillGoingOn();
        return;
    }
    SetupNewEvent(0);
}

bool LiveEventSchedule::HasOldEventExpired() const {
    const DateTime now = Constants::ReturnCurrentDateTime();
    // A missing or unreadable end date becomes the current time, so the difference is zero and the
    // event counts as expired rather than running without an end.
    const DateTime end = storedDate(kEndDateKey).value_or(now);
    return (end - now).totalMinutes() <= 0;
}

void LiveEventSchedule::OldEventStillGoingOn() {
    engine::SettingsStore& s = settingsStore();
    // A missing key reads as "done", so the shared state changes only for a workday event recorded
    // as in progress.
    if (s.getString(kWorkdayKey, "done") == "inProgress") Constants::liveOpsWorkdayEventState = LiveOpsWorkdayEventState::InProgress;
    tables_->eventName = s.getString(LiveEventTables::kEventNameKey);
    tables_->LoadUsersFromDatabase(LiveEventTables::loadUsersOrigin::LiveOpsOldContinue);
}

void LiveEventSchedule::OldEventExpired() {
    engine::SettingsStore& s = settingsStore();
    if (s.getString(kWorkdayKey, "done") == "inProgress")
        Constants::liveOpsWorkdayEventState = LiveOpsWorkdayEventState::ShouldPickUpReward;
    // Both fallbacks use this one reading of the clock, so if neither date can be read, start and
    // end are equal.
    const DateTime now = Constants::ReturnCurrentDateTime();
    Constants::LiveOpsEventEndTime = storedDate(kEndDateKey).value_or(now);
    Constants::LiveOpsEventStartTime = storedDate(kStartDateKey).value_or(now);
    tables_->eventName = s.getString(LiveEventTables::kEventNameKey);
    tables_->LoadUsersFromDatabase(LiveEventTables::loadUsersOrigin::LiveOpsOldFinish);
}

// ---- windows

DateTime LiveEventSchedule::GetDBEventStartTime(DateTime t, int index) const {
    if (entry(index).devTestActive) {
        const int m = t.minute();
        // Test windows are 0-20, 20-30, 30-50 and 50-60, with the start included and the end not.
        // At 14:37 the window is 14:30 to 14:50; GetDBEventEndTime must keep the same limits.
        const int start = m >= 50 ? 50 : m >= 30 ? 30 : m >= 20 ? 20 : 0;
        return atMinute(t, t.hour(), start);
    }
    return windowDay(t);
}

DateTime LiveEventSchedule::GetDBEventEndTime(DateTime t, int index) const {
    if (entry(index).devTestActive) {
        const int m = t.minute();
        const int end = m >= 50 ? 60 : m >= 30 ? 50 : m >= 20 ? 30 : 20;
        return atMinute(t, t.hour(), end);
    }
    // Five days from Monday reach Saturday 00:00, and two days from Saturday reach Monday 00:00,
    // so the windows meet without a gap.
    return windowDay(t) + TimeSpan::fromDays(isWorkday(t) ? 5 : 2);
}

// Besides returning the length, this sets workdayEvent, and in test mode clears the shared offset.
// It never sets workdayEvent to false for a weekend, so SetupNewEvent does that before the call.
TimeSpan LiveEventSchedule::GetEventLength(int index, DateTime t) {
    const LiveOpsField& e = entry(index);
    const LiveOpsABTesting& ab = e.liveOpsSettings;
    if (e.devTestActive) {
        Constants::LiveOpsOffsetTime = 0;
        const int m = t.minute();
        workdayEvent = m < 21 || (m >= 31 && m <= 50);
        return TimeSpan::fromMinutes(2);
    }
    // The configured default applies only while the test is off; with the test on, a variant other
    // than A or B gets 24 hours.
    const auto length = [](bool test, Value v, int a, int b, int byDefault) {
        if (!test) return byDefault;
        return v == Value::A ? a : v == Value::B ? b : 24;
    };
    if (isWorkday(t)) {
        workdayEvent = true;
        return TimeSpan::fromHours(length(ab.testOn && ab.testWorkDayOn, ab.valueWorkdayEvent, ab.WorkdayEventLengthA,
                                          ab.WorkdayEventLengthB, ab.WorkdayEventLengthDefault));
    }
    return TimeSpan::fromHours(length(ab.testOn && ab.testWeekendOn, ab.valueWeekendEvent, ab.WeekendEventLengthA,
                                      ab.WeekendEventLengthB, ab.WeekendEventLengthDefault));
}

// The flag is needed because "D" is returned both when the test is off and when it is on with a
// variant other than A or B.
std::pair<std::string, bool> LiveEventSchedule::variantOf(DateTime when, int index) const {
    const LiveOpsABTesting& ab = entry(index).liveOpsSettings;
    if (isWorkday(when)) {
        if (ab.testOn && ab.testWorkDayOn) return {letter(ab.valueWorkdayEvent), true};
    } else if (ab.testOn && ab.testWeekendOn) {
        return {letter(ab.valueWeekendEvent), true};
    }
    return {"D", false};
}

std::string LiveEventSchedule::GetValueABTest(DateTime when, int index) const {
    engine::SettingsStore& s = settingsStore();
    // A stored letter wins over the settings, so a new remote configuration doesn't change the
    // variant read here.
    if (s.hasKey(kValueABTestKey)) return s.getString(kValueABTestKey);
    return variantOf(when, index).first;
}

void LiveEventSchedule::SetValueABTest(DateTime when, int index) {
    const auto [value, testOn] = variantOf(when, index);
    // Nothing is stored while the test is off, so a later read still follows the settings.
    if (testOn) settingsStore().setString(kValueABTestKey, value);
}

// ---- a new event

void LiveEventSchedule::SetupNewEvent(int index) {
    if (!tables_) return;
    workdayEvent = false;
    engine::SettingsStore& s = settingsStore();
    const DateTime now = Constants::ReturnCurrentDateTime();
    const DateTime t = now - TimeSpan::fromSeconds(1);
    const TimeSpan length = GetEventLength(index, now);
    const DateTime windowEnd = GetDBEventEndTime(t, index);
    // The fallback starts with "local ", which can never equal a decimal number, so a player with
    // no joined window is never held back here.
    const std::string joinedWindow = s.getString(LiveEventTables::kDbEndDateKey, "local " + engine::Time::now().toInvariantString());
    if (engine::equalsIgnoreCase(joinedWindow, std::to_string(windowEnd.toBinary()))) {
        // The player has already joined this window, so the next attempt waits until it closes.
        TryToStartAfterSomeTime(windowEnd - now);
        return;
    }
    // An offset as long as the event or longer puts this at or before now, and no event is made: 2
    // hours with an offset of 150 minutes gives 30 minutes ago.
    const DateTime finalStart = now + length - TimeSpan::fromMinutes(Constants::LiveOpsOffsetTime);
    if (finalStart <= now) {
        TryToStartAfterSomeTime(now, t, now + length, finalStart);
        return;
    }
    const LiveOpsField& e = entry(index);
    // The name uses the window's limits, not the player's own joining time, so with the same
    // settings and variant, joining on Tuesday or Thursday of one week gives the same name.
    tables_->eventName = e.LiveOpsName + "_" + GetValueABTest(t, index) + "_" + eventDateText(GetDBEventStartTime(t, index)) + "_" +
                         eventDateText(windowEnd);
    if (workdayEvent) Constants::liveOpsWorkdayEventState = LiveOpsWorkdayEventState::CanStart;
    if (!s.hasKey(kNumberToStartKey) || s.hasKey(kNextNumberToStartKey)) {
        const LevelOrder* order = LevelOrder::instance.get();
        // With 12 levels completed and a start number of 10, max(12, 9) gives 12 and 13 is stored;
        // with 3 completed, 9 wins and 10 is stored. Deleting the "next" key makes its request
        // count once.
        Constants::LiveOpsKeyVariable = std::max(order ? order->CountCompletedLevels() : 0, e.numberToStartEvent - 1);
        s.setInt(kNumberToStartKey, Constants::LiveOpsKeyVariable + 1);
        s.deleteKey(kNextNumberToStartKey);
    }
    SetValueABTest(t, index);
    s.save();
    tables_->SetupEventNameOnFirestore();
}

void LiveEventSchedule::TryToStartAfterSomeTime(TimeSpan timeSpan) {
    if (LiveOpsController* c = controller()) c->LiveOpsDisabled();
    // The 5 seconds here and the 1 in StartLiveOpsIn put the check past the limit: 600 seconds
    // left gives a delay of 606.
    StartLiveOpsIn(timeSpan.totalSeconds() + 5);
}

void LiveEventSchedule::TryToStartAfterSomeTime(DateTime current, DateTime start, DateTime end, DateTime finalStart) {
    if (LiveOpsController* c = controller()) c->LiveOpsDisabled();
    if (current < start) StartLiveOpsIn((start - current).totalSeconds() + 5);
    else if (current > finalStart) StartLiveOpsIn((end - current).totalSeconds() + 5);
}

void LiveEventSchedule::StartLiveOpsIn(double seconds) {
    lastRecheckSeconds = seconds + 1;
    // Cancelling first leaves at most one re-check pending, however often this is called.
    host_.cancelInvoke(kRecheck);
    host_.invoke(kRecheck, static_cast<float>(seconds + 1));
}

void LiveEventSchedule::SetUpLiveOpsDateTimeVars() {
    const LiveOpsField& e = entry(0);
    const LiveOpsABTesting& ab = e.liveOpsSettings;
    const DateTime now = Constants::ReturnCurrentDateTime();
    TimeSpan length;
    if (e.devTestActive) {
        Constants::LiveOpsOffsetTime = 0;
        length = TimeSpan::fromMinutes(2);
    } else {
        const bool workday = isWorkday(now);
        const int a = workday ? ab.WorkdayEventLengthA : ab.WeekendEventLengthA;
        const int b = workday ? ab.WorkdayEventLengthB : ab.WeekendEventLengthB;
        const int byDefault = workday ? ab.WorkdayEventLengthDefault : ab.WeekendEventLengthDefault;
        engine::SettingsStore& s = settingsStore();
        int hours = byDefault;
        // The stored variant is looked at before the settings, as in GetValueABTest.
        if (s.hasKey(kValueABTestKey)) {
            const std::string v = s.getString(kValueABTestKey);
            hours = v == "A" ? a : v == "B" ? b : byDefault;
        } else if (ab.testOn && (workday ? ab.testWorkDayOn : ab.testWeekendOn)) {
            const Value v = workday ? ab.valueWorkdayEvent : ab.valueWeekendEvent;
            hours = v == Value::A ? a : v == Value::B ? b : 24;
        }
        length = TimeSpan::fromHours(hours);
    }
    Constants::LiveOpsEventStartTime = now - TimeSpan::fromSeconds(1);
    // The end counts from the moment of joining and isn't cut at the window's end: a 24-hour event
    // joined on Friday at 20:00 runs until Saturday at 20:00.
    Constants::LiveOpsEventEndTime = now + length;
    // HasOldEventExpired and OldEventExpired read these dates on later checks, so they are saved
    // at once.
    storeDate(kStartDateKey, Constants::LiveOpsEventStartTime);
    storeDate(kEndDateKey, Constants::LiveOpsEventEndTime);
    settingsStore().save();
}

} // namespace game
