#pragma once
// The coins, hints and skips parts of a live-event reward panel: every part
// hidden, then the part of each reward in the bundle shown with its amount.
// Index 0 is coins, 1 hints, 2 skips; other kinds are logged and not shown.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"
#include "game/economy/RewardableItem.h"

#include <vector>

namespace game {

class RewardParts {
public:
    static void show(const RewardableItem& bundle, const std::vector<engine::Handle<engine::GameObject>>& parts,
                     const std::vector<engine::Handle<engine::UiText>>& rewardTexts, const char* logTag);
};

} // namespace game
