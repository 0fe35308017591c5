#include "game/economy/EconomyManager.h"

#include "engine/log/Log.h"
#include "game/economy/RewardableItem.h"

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

void EconomyManager::RewardItem(const RewardableItem& item, const std::string& source, const std::string& placement) {
    for (const RewardableItem::Reward& r : item.rewards) {
        int* balance = r.itemType == ItemType::Coins   ? &coins
                       : r.itemType == ItemType::Hints ? &hints
                       : r.itemType == ItemType::Skips ? &skips
                                                       : nullptr;
        if (!balance) {
            engine::Log::error("EconomyManager", "a reward of item type " + std::to_string(static_cast<int>(r.itemType)) +
                                                     " cannot be granted; the entry is skipped");
            continue;
        }
        *balance += r.amount;
        grants.push_back({r.itemType, r.amount, source, placement});
    }
}

void EconomyManager::AddHints(int amount, const std::string& source, const std::string& placement) {
    hints += amount;
    grants.push_back({ItemType::Hints, amount, source, placement});
}

} // namespace game
