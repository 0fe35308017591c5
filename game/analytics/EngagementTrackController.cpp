#include "game/analytics/EngagementTrackController.h"

#include "game/analytics/EventLoggingController.h"

#include <string>

namespace game {

void EngagementTrackController::LevelFinished() {
    ++levelsFinishedInSession;
    if (levelsFinishedInSession != 3 && levelsFinishedInSession != 5 && levelsFinishedInSession != 10) return;
    if (EventLoggingController* log = EventLoggingController::instance.get())
        log->LogEvent("finished_" + std::to_string(levelsFinishedInSession) + "_levels_in_one_session");
}

} // namespace game
