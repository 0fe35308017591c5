#pragma once
// The reward bubble of a leaderboard row: the trophy of the place (1, 2, 3
// or the rest) and the coins, hints and skips of its bundle.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/economy/RewardableItem.h"

#include <vector>

namespace engine {
class GameObject;
class UiText;
} // namespace engine

namespace game {

class BubbleRewardInfo : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> trophies; // places 1, 2, 3, the rest
    std::vector<engine::Handle<engine::GameObject>> parts;    // coins, hints, skips
    std::vector<engine::Handle<engine::UiText>> rewardTexts;  // coins, hints, skips

    // `place` is 0-based.
    void SetUpRewards(const RewardableItem& bundle, int place);
};

} // namespace game
