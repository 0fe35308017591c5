#pragma once
// The purchase success dialog (SuccessfulPurchaseDialog): while shown it
// shows the item in Constants' purchasable slot: a coin item's amount, or a
// pack's coins, hints and skips rows, and the remove-ads row when the item
// removes ads. The goods were granted when they were paid, so closing it
// grants nothing: it clears the slot and the pending data and refreshes
// the balances. Shown with an empty slot it closes itself at once.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

namespace game {

class PurchaseRewardDialog : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> rewardHolder, hintsHolder, skipsHolder, removeAdsHolder;
    engine::Handle<engine::UiText> rewardAmountText, hintsCount, skipsCount;

    void onEnable() override;
    void onDisable() override;
    void SetUpReward();
    void CollectButton();
};

} // namespace game
