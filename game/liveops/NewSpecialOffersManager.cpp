#include "game/liveops/NewSpecialOffersManager.h"

#include "game/analytics/EventLoggingController.h"

namespace game {

void NewSpecialOffersManager::awake() { instance = this; }

void NewSpecialOffersManager::OnLevelComplete() {
    ++sessionLevelCompletes;
    if (EventLoggingController* log = EventLoggingController::instance.get())
        log->SetUserProperty(userPropertyLevelCompletes, std::to_string(sessionLevelCompletes));
}

} // namespace game
