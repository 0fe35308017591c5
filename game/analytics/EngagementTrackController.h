#pragma once
// Engagement events: "day_1_login", "day_3_login" and "day_7_login" once each
// when a launch falls 24-48, 72-96 or 168-192 hours after the first one
// (checked once per launch, first match only), and
// "finished_N_levels_in_one_session" at the 3rd, 5th and 10th level finished
// in a launch. It also counts played seconds across runs, stored at pause,
// focus loss, every minute and on destroy, and marks 600, 900 and 1200 s.

#include "game/analytics/AnalyticsStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/util/DateTime.h"

namespace game {

class EngagementTrackController : public engine::Behaviour {
public:
    static constexpr const char* kFirstEntryKey = "FirstSessionEntryTime";
    static constexpr const char* kSecondsKey = "secondsInGameTotal";

    static inline engine::Handle<EngagementTrackController>& instance = analyticsStatics.engagementTrackController;
    static inline int& levelsFinishedInSession = analyticsStatics.levelsFinishedInSession;

    engine::DateTime firstSessionEntryTime;
    int secondsInGameTotal = 0;

    void start() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;

    void TimerTick();
    // A level was completed or skipped.
    static void LevelFinished();

private:
    void storeSeconds() const;
};

} // namespace game
