#include "game/economy/EconomyTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/EconomyManager.h"

namespace game {

void registerEconomyTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<EconomyManager, Behaviour>("EconomyManager");
}

} // namespace game
