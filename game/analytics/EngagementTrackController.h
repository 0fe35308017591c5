#pragma once
// Counts the levels finished in this run and sends
// "finished_N_levels_in_one_session" at the 3rd, 5th and 10th.

#include "game/analytics/AnalyticsStatics.h"

namespace game {

class EngagementTrackController {
public:
    static inline int& levelsFinishedInSession = analyticsStatics.levelsFinishedInSession;

    static void LevelFinished();
};

} // namespace game
