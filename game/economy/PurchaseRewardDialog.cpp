/*
 * Shows the item in the purchasable slot in the general success dialog. The slot has to be filled
 * before the dialog is enabled, since SetUpReward runs once from onEnable; the slot is emptied in
 * onDisable, not by the collect button.
 */
#include "game/economy/PurchaseRewardDialog.h"

#include "game/economy/EconomyStatics.h"
#include "game/economy/PurchasableItem.h"
#include "game/economy/ResultDialogRows.h"
#include "game/ui/UIManager.h"

namespace game {

using namespace result_rows;

void PurchaseRewardDialog::onEnable() {
    if (!EconomyConstants::purchasableItemStatic) {
        UIManager::Close(DialogIDs::SuccessfulPurchaseDialog);
        return;
    }
    SetUpReward();
}

void PurchaseRewardDialog::SetUpReward() {
    const PurchasableItem* item = EconomyConstants::purchasableItemStatic.get();
    if (!item) return;
    // Hidden up front because a plain item returns before the loop and would otherwise keep an
    // earlier pack's rows.
    show(hintsHolder, false);
    show(skipsHolder, false);
    show(removeAdsHolder, item->removeAds);
    // For a type other than SpecialOffer only the item's own amount is shown, so a combined coin
    // item of 350 prints 350.
    if (item->itemType != PurchasableItem::ItemType::SpecialOffer) {
        number(rewardAmountText, item->amount);
        return;
    }
    for (const RewardableItem::Reward& r : item->rewards) {
        if (r.itemType == EconomyItemType::Coins) {
            number(rewardAmountText, r.amount);
        } else if (r.itemType == EconomyItemType::Hints) {
            show(hintsHolder, true);
            number(hintsCount, r.amount);
        } else if (r.itemType == EconomyItemType::Skips) {
            show(skipsHolder, true);
            number(skipsCount, r.amount);
        }
    }
}

void PurchaseRewardDialog::CollectButton() { UIManager::Close(DialogIDs::SuccessfulPurchaseDialog); }

void PurchaseRewardDialog::onDisable() { closed(); }

} // namespace game
