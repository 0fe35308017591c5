#include "game/economy/EconomyTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/RewardableItem.h"

namespace game {

void registerEconomyTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<EconomyManager, Behaviour>("EconomyManager");
    reg.addRecord<RewardableItem::Reward>("RewardableItem.Reward")
        .field("itemType", &RewardableItem::Reward::itemType)
        .field("amount", &RewardableItem::Reward::amount);
    reg.addRecord<RewardableItem>("RewardableItem").field("rewards", &RewardableItem::rewards);
}

} // namespace game
