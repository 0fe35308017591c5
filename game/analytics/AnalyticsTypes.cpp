#include "game/analytics/AnalyticsTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/analytics/EventLoggingController.h"

namespace game {

void registerAnalyticsTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<EventLoggingController, Behaviour>("EventLoggingController");
}

} // namespace game
