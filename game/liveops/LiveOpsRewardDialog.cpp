/*
 * Shows the reward bundle held in EconomyConstants and settles the event when the dialog goes
 * away. The settling sits in onDisable, not in CloseButton, so it also happens when something else
 * disables the dialog.
 */
#include "game/liveops/LiveOpsRewardDialog.h"

#include "engine/log/Log.h"
#include "game/economy/EconomyStatics.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/level/LevelOrder.h"
#include "game/liveops/LiveOpsController.h"
#include "game/liveops/RewardParts.h"
#include "game/ui/UIManager.h"

#include <string>

namespace game {

namespace {

constexpr const char* kTag = "LiveOpsReward";

} // namespace

void LiveOpsRewardDialog::onEnable() {
    // The local shared pointer keeps the bundle alive while it is shown, even if the static is
    // replaced meanwhile.
    if (const std::shared_ptr<RewardableItem> bundle = EconomyConstants::rewardableItemStatic) {
        SetUpRewards(*bundle);
        return;
    }
    engine::Log::warning(kTag, "no reward bundle to show; the dialog closes");
    CloseButton();
}

void LiveOpsRewardDialog::SetUpRewards(const RewardableItem& bundle) {
    RewardParts::show(bundle, parts, rewardTexts, kTag);
}

void LiveOpsRewardDialog::CloseButton() { UIManager::Close(DialogIDs::LiveOpsRewardDialog); }

void LiveOpsRewardDialog::onDisable() {
    // CollectRewards runs before the level flow is resumed below, so the reward is settled by the
    // time the game moves on.
    if (LiveOpsController* controller = LiveOpsController::instance.get(); controller && LiveOpsConstants::showLiveOpsFinishedDialog)
        controller->CollectRewards(false);
    if (liveOpsStatics.leaderboardOpenedFromLevelDone) {
        // Cleared before the call and even without a LevelOrder, so one opening from a level's end
        // resumes the flow at most once.
        liveOpsStatics.leaderboardOpenedFromLevelDone = false;
        if (LevelOrder* order = LevelOrder::instance.get()) order->LevelCompletedDialogClosed();
    }
}

} // namespace game
