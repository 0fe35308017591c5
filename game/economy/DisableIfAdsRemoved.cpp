/*
 * Looks at the inventory only when enabled; without an economy the object stays active.
 */
#include "game/economy/DisableIfAdsRemoved.h"

#include "engine/core/GameObject.h"
#include "game/economy/EconomyManager.h"

namespace game {

void DisableIfAdsRemoved::onEnable() {
    if (EconomyManager* economy = EconomyManager::instance.get(); economy && economy->inventory.adsAreRemoved) gameObject()->setActive(false);
}

} // namespace game
