#include "game/liveops/board/BubbleRewardInfo.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/UiText.h"

#include <algorithm>
#include <string>

namespace game {

void BubbleRewardInfo::SetUpRewards(const RewardableItem& bundle, int place) {
    const int trophy = std::clamp(place, 0, 3);
    for (std::size_t i = 0; i < trophies.size(); ++i)
        if (engine::GameObject* o = trophies[i].get()) o->setActive(static_cast<int>(i) == trophy);
    for (const auto& part : parts)
        if (engine::GameObject* o = part.get()) o->setActive(false);
    for (const RewardableItem::Reward& reward : bundle.rewards) {
        const int index = static_cast<int>(reward.itemType);
        if (index < 0 || index > 2) {
            engine::Log::warning("LiveOpsController", "a live-event reward of another kind than coins, hints or skips is not shown");
            continue;
        }
        const auto at = static_cast<std::size_t>(index);
        if (at < rewardTexts.size())
            if (engine::UiText* t = rewardTexts[at].get()) t->text = std::to_string(reward.amount);
        if (at < parts.size())
            if (engine::GameObject* o = parts[at].get()) o->setActive(true);
    }
}

} // namespace game
