/*
 * Registers the four analytics components with the type registry under their text names, each with
 * Behaviour as its base, along with the methods and the field that are to be reachable by name.
 */
#include "game/analytics/AnalyticsTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/analytics/EngagementTrackController.h"
#include "game/analytics/EventLoggingController.h"
#include "game/analytics/FtuEventHelper.h"
#include "game/analytics/UserEarningsController.h"

namespace game {

void registerAnalyticsTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The name "TimerTick" here and the one EventLoggingController::start passes to
    // invokeRepeating must stay the same string.
    reg.addComponent<EventLoggingController, Behaviour>("EventLoggingController")
        .method("TimerTick", &EventLoggingController::TimerTick);
    reg.addComponent<UserEarningsController, Behaviour>("UserEarningsController")
        .field("ratesEndpoint", &UserEarningsController::ratesEndpoint);
    reg.addComponent<EngagementTrackController, Behaviour>("EngagementTrackController")
        .method("TimerTick", &EngagementTrackController::TimerTick);
    reg.addComponent<FtuEventHelper, Behaviour>("FtuEventHelper")
        .method("CallFtuEvent", &FtuEventHelper::CallFtuEvent)
        .fromData();
}

} // namespace game
