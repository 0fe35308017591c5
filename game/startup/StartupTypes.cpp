#include "game/startup/StartupTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/startup/GameServicesController.h"

namespace game {

void registerStartupTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<GameServicesController, Behaviour>("GameServicesController");
    reg.addComponent<AssetManagementPlayDeliveryController, Behaviour>("AssetManagementPlayDeliveryController");
}

} // namespace game
