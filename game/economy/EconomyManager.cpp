#include "game/economy/EconomyManager.h"

namespace game {

void EconomyManager::awake() { instance = this; }

int EconomyManager::GetBalance(ItemType type) const {
    switch (type) {
    case ItemType::Coins: return coins;
    case ItemType::Hints: return hints;
    case ItemType::Skips: return skips;
    default: return 0;
    }
}

void EconomyManager::Setup() {
    numberOfHintsOnLevel = 0;
    numberOfSkipsOnLevel = 0;
    numberOfCoinsOnLevel = 0;
    numberOfCoinsRecivedOnLevel = 0;
    numberOfSkipsRecivedOnLevel = 0;
}

} // namespace game
