/*
 * Fills a reward panel in two passes: the first hides the parts, the second maps each reward's
 * kind to a list position, writes the amount there and shows that part.
 */
#include "game/liveops/RewardParts.h"

#include "engine/log/Log.h"

#include <string>

namespace game {

void RewardParts::show(const RewardableItem& bundle, const std::vector<engine::Handle<engine::GameObject>>& parts,
                       const std::vector<engine::Handle<engine::UiText>>& rewardTexts, const char* logTag) {
    for (const auto& part : parts)
        if (engine::GameObject* o = part.get()) o->setActive(false);
    // Rewards of one kind share a position, so the last amount wins: 50 coins followed by 20 coins
    // shows 20, not 70.
    for (const RewardableItem::Reward& reward : bundle.rewards) {
        int index = -1;
        switch (reward.itemType) {
        case EconomyItemType::Coins: index = 0; break;
        case EconomyItemType::Hints: index = 1; break;
        case EconomyItemType::Skips: index = 2; break;
        default: break;
        }
        if (index < 0) {
            engine::Log::warning(logTag, "a live-event reward of another kind than coins, hints or skips is not shown");
            continue;
        }
        const auto at = static_cast<std::size_t>(index);
        // Each list has its own bound check, so a missing text does not stop its part from being
        // shown.
        if (at < rewardTexts.size())
            if (engine::UiText* t = rewardTexts[at].get()) t->text = std::to_string(reward.amount);
        if (at < parts.size())
            if (engine::GameObject* o = parts[at].get()) o->setActive(true);
    }
}

} // namespace game
