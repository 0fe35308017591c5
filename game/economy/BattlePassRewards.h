#pragma once
// The battle pass's rewards: one group of free and VIP rewards per track
// field, entry i for the level of index i. Its remote form (the key
// "battlePassRewards", also the key's in-app default) is
// {"battlePassRewards": [{"freeRewards": [...], "vipRewards": [...]}, ...]}
// with each reward {"itemType": 0..3, "amount": int, "probability": number}.
// LoadFromJson overwrites the members the text holds (a present list
// replaces the whole list); an empty text changes nothing, and so does a
// text that is not such a document, with an error line.

#include "game/economy/RewardableItem.h"

#include <string>
#include <vector>

namespace game {

class BattlePassRewards {
public:
    struct GroupOfRewards {
        std::vector<RewardableItem::OneReward> freeRewards;
        std::vector<RewardableItem::OneReward> vipRewards;
        bool operator==(const GroupOfRewards&) const = default;
    };

    static constexpr const char* remoteConfigId = "battlePassRewards";

    std::vector<GroupOfRewards> battlePassRewards;

    std::string GetJson() const;
    // False when the text was refused (logged); true when applied or empty.
    bool LoadFromJson(const std::string& json);

    // The group of a level index; null outside the list.
    const GroupOfRewards* group(int levelIndex) const;
    bool operator==(const BattlePassRewards&) const = default;
};

} // namespace game
