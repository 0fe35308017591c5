/*
 * Hands the step name unchanged to the analytics hub, or drops it when no hub exists.
 */
#include "game/analytics/FtuEventHelper.h"

#include "game/analytics/EventLoggingController.h"

namespace game {

void FtuEventHelper::CallFtuEvent(const std::string& stepName) {
    if (EventLoggingController* hub = EventLoggingController::instance.get()) hub->LogFtuEvent(stepName);
}

} // namespace game
