#pragma once
// The success dialog of one offer pack (starter, standard or temporary
// pack; `packId` and `dialog` say which): while shown it shows the pack in
// Constants' purchasable slot, a row per coins, hints and skips entry and
// the remove-ads row. An item of another pack or type closes it. Closing
// grants nothing (the pack was granted when paid); it clears the slot and
// the pending data and refreshes the balances.

#include "game/ui/DialogIDs.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

#include <string>

namespace game {

class PackPurchaseRewardDialog : public engine::Behaviour {
public:
    std::string packId = "starter_pack";
    DialogIDs dialog = DialogIDs::StarterPackSuccessfulPurchaseDialog;
    engine::Handle<engine::GameObject> rewardCoins, rewardHints, rewardSkips, rewardRemoveAds;
    engine::Handle<engine::UiText> rewardAmount_coins_Text, rewardAmount_hints_Text, rewardAmount_skips_Text;

    void onEnable() override;
    void onDisable() override;
    void SetUpReward();
    void CollectButton();
};

} // namespace game
