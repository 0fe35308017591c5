/*
 * Lights one trophy for a 0-based place and hands the bundle on to fill the reward parts; places
 * past the third share a trophy, so place 7 lights index 3.
 */
#include "game/liveops/board/BubbleRewardInfo.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/UiText.h"
#include "game/liveops/RewardParts.h"

#include <algorithm>
#include <string>

namespace game {

void BubbleRewardInfo::SetUpRewards(const RewardableItem& bundle, int place) {
    const int trophy = std::clamp(place, 0, 3);
    for (std::size_t i = 0; i < trophies.size(); ++i)
        if (engine::GameObject* o = trophies[i].get()) o->setActive(static_cast<int>(i) == trophy);
    RewardParts::show(bundle, parts, rewardTexts, "LiveOpsController");
}

} // namespace game
