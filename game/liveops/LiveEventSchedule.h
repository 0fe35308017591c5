#pragma once
// When the live event is open for this player: windows of a week's
// workdays (Monday 00:00 to Saturday 00:00) and of a weekend (Saturday to
// Monday), or, in the development test mode, of the minutes hh:00, :20, :30
// and :50. A player joins at most one event per window; an event the player
// joined continues, or has ended and its reward waits. Times are UTC. Held
// by FirebaseCustomController, which forwards the operations under their
// names.

#include "engine/util/DateTime.h"
#include "engine/util/TimeSpan.h"
#include "game/liveops/LiveOpsField.h"

#include <optional>
#include <string>
#include <utility>

namespace engine {
class Behaviour;
}

namespace game {

class LiveEventTables;

class LiveEventSchedule {
public:
    static constexpr const char* kStartDateKey = "liveOpsStartDate";
    static constexpr const char* kEndDateKey = "liveOpsEndDate";
    static constexpr const char* kWorkdayKey = "WorkdayEvent";
    static constexpr const char* kValueABTestKey = "valueABTest";
    static constexpr const char* kNumberToStartKey = "liveOpsNumberToStart";
    static constexpr const char* kNextNumberToStartKey = "nextSetLiveOpsNumberToStart";
    static constexpr const char* kRecheck = "TryActivateLiveOps";

    // `host` runs the delayed re-check by name.
    explicit LiveEventSchedule(engine::Behaviour& host);
    void attach(LiveEventTables& tables) { tables_ = &tables; }

    bool workdayEvent = false;

    void CheckLiveOps();
    bool HasOldEventExpired() const;
    void OldEventExpired();
    void OldEventStillGoingOn();
    void SetupNewEvent(int liveOpsListIndex);
    void TryToStartAfterSomeTime(engine::TimeSpan timeSpan);
    void TryToStartAfterSomeTime(engine::DateTime currentDateTime, engine::DateTime startDateTime, engine::DateTime endDateTime,
                                 engine::DateTime finalStartDate);
    void StartLiveOpsIn(double seconds);
    engine::TimeSpan GetEventLength(int liveOpsListIndex, engine::DateTime currentDateTime);
    engine::DateTime GetDBEventStartTime(engine::DateTime liveOpsEventStartTime, int liveOpsListIndex) const;
    engine::DateTime GetDBEventEndTime(engine::DateTime liveOpsEventStartTime, int liveOpsListIndex) const;
    std::string GetValueABTest(engine::DateTime liveOpsEventStartTime, int liveOpsListIndex) const;
    void SetValueABTest(engine::DateTime liveOpsEventStartTime, int liveOpsListIndex);
    void SetUpLiveOpsDateTimeVars();

    // "dd-MM-yyyy_HH:mm": the dates of an event name and a row's "TimeEntered".
    static std::string eventDateText(engine::DateTime when);
    static bool isWorkday(engine::DateTime when);
    // A stored date (a binary date value as decimal text), or nullopt when absent or bad.
    static std::optional<engine::DateTime> storedDate(const char* key);
    static void storeDate(const char* key, engine::DateTime when);

    double lastRecheckSeconds = -1; // the delay of the re-check scheduled last

private:
    const LiveOpsField& entry(int index) const;
    // The variant letter from the settings alone, and whether the day kind's test is on.
    std::pair<std::string, bool> variantOf(engine::DateTime when, int index) const;

    engine::Behaviour& host_;
    LiveEventTables* tables_ = nullptr;
};

} // namespace game
