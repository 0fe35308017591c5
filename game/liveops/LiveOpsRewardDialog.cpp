#include "game/liveops/LiveOpsRewardDialog.h"

#include "engine/log/Log.h"
#include "game/economy/EconomyStatics.h"
#include "game/level/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/liveops/LiveOpsController.h"
#include "game/ui/UIManager.h"

#include <string>

namespace game {

namespace {

constexpr const char* kTag = "LiveOpsReward";

int partIndex(EconomyItemType type) {
    switch (type) {
    case EconomyItemType::Coins: return 0;
    case EconomyItemType::Hints: return 1;
    case EconomyItemType::Skips: return 2;
    default: return -1;
    }
}

} // namespace

void LiveOpsRewardDialog::onEnable() {
    if (const std::shared_ptr<RewardableItem> bundle = EconomyConstants::rewardableItemStatic) {
        SetUpRewards(*bundle);
        return;
    }
    engine::Log::warning(kTag, "no reward bundle to show; the dialog closes");
    CloseButton();
}

void LiveOpsRewardDialog::SetUpRewards(const RewardableItem& bundle) {
    for (const auto& part : parts)
        if (engine::GameObject* o = part.get()) o->setActive(false);
    for (const RewardableItem::Reward& r : bundle.rewards) {
        const int i = partIndex(r.itemType);
        if (i < 0) {
            engine::Log::warning(kTag, "a reward of another kind is not shown");
            continue;
        }
        const auto at = static_cast<size_t>(i);
        if (at < rewardTexts.size())
            if (engine::UiText* text = rewardTexts[at].get()) text->text = std::to_string(r.amount);
        if (at < parts.size())
            if (engine::GameObject* o = parts[at].get()) o->setActive(true);
    }
}

void LiveOpsRewardDialog::CloseButton() { UIManager::Close(DialogIDs::LiveOpsRewardDialog); }

void LiveOpsRewardDialog::onDisable() {
    if (LiveOpsController* controller = LiveOpsController::instance.get(); controller && Constants::showLiveOpsFinishedDialog)
        controller->CollectRewards(false);
    if (liveOpsStatics.leaderboardOpenedFromLevelDone) {
        liveOpsStatics.leaderboardOpenedFromLevelDone = false;
        if (LevelOrder* order = LevelOrder::instance.get()) order->LevelCompletedDialogClosed();
    }
}

} // namespace game
