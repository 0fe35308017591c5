#pragma once
// A reward as data: a list of entries, each an item type (coins, hints or
// skips) and an amount. Dialogs show and change only the first entry.

#include "game/economy/EconomyManager.h"

#include <vector>

namespace game {

struct RewardableItem {
    struct Reward {
        EconomyManager::ItemType itemType = EconomyManager::ItemType::Coins;
        int amount = 0;
        bool operator==(const Reward&) const = default;
    };
    std::vector<Reward> rewards;

    int firstAmount() const { return rewards.empty() ? 0 : rewards.front().amount; }
    bool operator==(const RewardableItem&) const = default;
};

} // namespace game
