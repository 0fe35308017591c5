/*
 * Hands the platform's notification service its channel when the component starts; nothing is
 * scheduled here.
 */
#include "game/startup/notifications/NotificationInit.h"

#include "platform/Services.h"

namespace game {

void NotificationInit::start() {
    platform::services().notifications->registerChannel({"sallowmere", "Sallowmere", "Generic notifications", 4, 0});
}

} // namespace game
