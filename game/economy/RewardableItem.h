#pragma once
// A reward bundle as data: a list of entries, each an item type (coins,
// hints or skips; any other type is not granted) and an amount, granted in
// order; its remote id, the wheel's weight and whether it also removes ads.
// LoadFromJson overwrites only the fields a document holds (a present
// "rewards" array replaces the list); dialogs show the first entry.

#include "game/economy/EconomyItemType.h"

#include <string>
#include <vector>

namespace game {

struct RewardableItem {
    struct Reward {
        EconomyItemType itemType = EconomyItemType::Coins;
        int amount = 0;
        float probability = 0; // no reader
        bool operator==(const Reward&) const = default;
    };
    using OneReward = Reward;

    std::vector<Reward> rewards;
    std::string remoteConfigId = {};
    float probability = 0; // the wheel's weight
    bool adsRemoved = false;

    int firstAmount() const { return rewards.empty() ? 0 : rewards.front().amount; }
    // A bad document is logged and changes nothing.
    void LoadFromJson(const std::string& json);
    std::string GetJson() const;
    bool operator==(const RewardableItem&) const = default;
};

} // namespace game
