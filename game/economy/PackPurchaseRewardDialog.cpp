/*
 * Fills an offer pack's success dialog from the purchasable slot. Enabling checks that the slot
 * holds an item, then SetUpReward turns on the rows that item calls for. The collect button only
 * asks for the close; the clean-up sits in onDisable, so it also runs when something else disables
 * the dialog.
 */
#include "game/economy/PackPurchaseRewardDialog.h"

#include "game/economy/EconomyManager.h"
#include "game/economy/ResultDialogRows.h"
#include "game/ui/UIManager.h"

namespace game {

using namespace result_rows;

void PackPurchaseRewardDialog::onEnable() {
    if (!EconomyConstants::purchasableItemStatic) {
        UIManager::Close(dialog);
        return;
    }
    SetUpReward();
}

void PackPurchaseRewardDialog::SetUpReward() {
    // All rows go off before the item is checked, so none stays on from an earlier showing.
    show(rewardCoins, false);
    show(rewardHints, false);
    show(rewardSkips, false);
    show(rewardRemoveAds, false);
    const PurchasableItem* item = EconomyConstants::purchasableItemStatic.get();
    if (!item || item->itemType != PurchasableItem::ItemType::SpecialOffer || item->remoteConfigId != packId) {
        UIManager::Close(dialog);
        return;
    }
    show(rewardRemoveAds, item->removeAds);
    for (const RewardableItem::Reward& r : item->rewards) {
        // A coins entry shows its row even at amount 0, while hints and skips need a positive
        // amount.
        if (r.itemType == EconomyItemType::Coins) {
            show(rewardCoins, true);
            number(rewardAmount_coins_Text, r.amount);
        } else if (r.itemType == EconomyItemType::Hints && r.amount > 0) {
            show(rewardHints, true);
            number(rewardAmount_hints_Text, r.amount);
        } else if (r.itemType == EconomyItemType::Skips && r.amount > 0) {
            show(rewardSkips, true);
            number(rewardAmount_skips_Text, r.amount);
        }
    }
}

void PackPurchaseRewardDialog::CollectButton() { UIManager::Close(dialog); }

void PackPurchaseRewardDialog::onDisable() { closed(); }

} // namespace game
