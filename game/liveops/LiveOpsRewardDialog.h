#pragma once
// The live event's reward (dialog 49): the bundle the controller set for
// the player's place, one part each for coins, hints and skips. Opened
// without a bundle it closes at once. Closing while the event's reward waits
// has the controller collect it (once: the collection clears the wait), and
// when the leaderboard was opened from a level's end the level flow goes on.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"
#include "game/economy/RewardableItem.h"

#include <vector>

namespace game {

class LiveOpsRewardDialog : public engine::Behaviour {
public:
    // Coins, hints, skips, in this order.
    std::vector<engine::Handle<engine::GameObject>> parts;
    std::vector<engine::Handle<engine::UiText>> rewardTexts;

    void onEnable() override;
    void onDisable() override;

    void SetUpRewards(const RewardableItem& bundle);
    void CloseButton();
};

} // namespace game
