/*
 * Adds up purchases and turns them into one item for one success dialog. add copies an item into
 * the shared list and raises the totals; take reads them, clears everything and picks the dialog,
 * trying the new offer first, then a known pack, then the ordinary dialog. List and totals live in
 * EconomyConstants, so several PendingPurchases objects would share them, but each has its own
 * hasPendingPurchasesToShow.
 */
#include "game/economy/PendingPurchases.h"

#include "game/economy/EconomyStatics.h"
#include "game/economy/PurchasableItem.h"
#include "game/ui/DialogIDs.h"

namespace game {

namespace {

using Type = PurchasableItem::ItemType;

bool isPackId(const std::string& id) { return id == "starter_pack" || id == "special_offer" || id == "special_offer_temp"; }

// Expects an id that isPackId accepts, because the last return takes whatever the first two tests
// do not match.
DialogIDs packDialog(const std::string& id) {
    if (id == "starter_pack") return DialogIDs::StarterPackSuccessfulPurchaseDialog;
    if (id == "special_offer") return DialogIDs::SpecialOfferStandardSuccessfulPurchaseDialog;
    return DialogIDs::SpecialOfferTempSuccessfulPurchaseDialog;
}

} // namespace

void PendingPurchases::add(const PurchasableItem& item) {
    EconomyConstants::pendingPurchasedItems.push_back(std::make_shared<PurchasableItem>(item));
    // A pack counts only its reward entries and its own amount is ignored: entries of 500 coins
    // and 3 hints add 500 and 3. A type without a branch here, such as RemoveAdsForXTime, adds to
    // no total but is still listed.
    if (item.itemType == Type::SpecialOffer) {
        for (const RewardableItem::Reward& r : item.rewards) {
            if (r.itemType == EconomyItemType::Coins) EconomyConstants::pendingPurchaseTotalCoins += r.amount;
            else if (r.itemType == EconomyItemType::Hints) EconomyConstants::pendingPurchaseTotalHints += r.amount;
            else if (r.itemType == EconomyItemType::Skips) EconomyConstants::pendingPurchaseTotalSkips += r.amount;
        }
    } else if (item.itemType == Type::Coins || item.itemType == Type::DurableInApp) {
        EconomyConstants::pendingPurchaseTotalCoins += item.amount;
    } else if (item.itemType == Type::Hints) {
        EconomyConstants::pendingPurchaseTotalHints += item.amount;
    } else if (item.itemType == Type::Skips) {
        EconomyConstants::pendingPurchaseTotalSkips += item.amount;
    }
    // Raised but never lowered here, so one item that removes ads is enough for the whole batch.
    if (item.removeAds) EconomyConstants::pendingPurchaseRemovesAds = true;
    hasPendingPurchasesToShow = true;
}

bool PendingPurchases::empty() const { return EconomyConstants::pendingPurchasedItems.empty(); }

void PendingPurchases::clear() {
    EconomyConstants::pendingPurchasedItems.clear();
    EconomyConstants::pendingPurchaseTotalCoins = 0;
    EconomyConstants::pendingPurchaseTotalHints = 0;
    EconomyConstants::pendingPurchaseTotalSkips = 0;
    EconomyConstants::pendingPurchaseRemovesAds = false;
    EconomyConstants::pendingPurchaseFromNewSpecialOffer = false;
    hasPendingPurchasesToShow = false;
}

std::optional<PendingPurchases::Shown> PendingPurchases::take() {
    if (empty()) {
        hasPendingPurchasesToShow = false;
        return std::nullopt;
    }
    // Copied out first, because clear() below resets these same statics.
    const int coins = EconomyConstants::pendingPurchaseTotalCoins;
    const int hints = EconomyConstants::pendingPurchaseTotalHints;
    const int skips = EconomyConstants::pendingPurchaseTotalSkips;
    const bool removesAds = EconomyConstants::pendingPurchaseRemovesAds;
    const bool fromNewOffer = EconomyConstants::pendingPurchaseFromNewSpecialOffer;
    std::string packId;
    // The first known pack in the order of adding names the dialog; later packs only count in the
    // totals. For a new offer the search is skipped, as its dialog is fixed.
    if (!fromNewOffer)
        for (const auto& item : EconomyConstants::pendingPurchasedItems)
            if (item && item->itemType == Type::SpecialOffer && isPackId(item->remoteConfigId)) {
                packId = item->remoteConfigId;
                break;
            }
    clear();

    auto combined = std::make_shared<PurchasableItem>();
    combined->purchaseType = PurchasableItem::PurchaseType::Consumable;
    combined->inAppPurchaseKey = PurchasableItem::kCombinedPurchase;
    combined->removeAds = removesAds;
    if (coins > 0) combined->rewards.push_back({EconomyItemType::Coins, coins});
    if (hints >= 1) combined->rewards.push_back({EconomyItemType::Hints, hints});
    if (skips >= 1) combined->rewards.push_back({EconomyItemType::Skips, skips});

    if (fromNewOffer) {
        combined->itemType = Type::SpecialOffer;
        return Shown{DialogIDs::NewSpecialOfferRewardDialog, combined, true};
    }
    if (!packId.empty()) {
        combined->itemType = Type::SpecialOffer;
        combined->remoteConfigId = packId;
        return Shown{packDialog(packId), combined, false};
    }
    // Coins alone, or only removed ads, become a plain coin item read through its amount. Coin
    // items of 100 and 250 give amount 350 and no rewards; with 2 hints added, the item stays a
    // SpecialOffer with entries for 350 coins and 2 hints.
    if (hints == 0 && skips == 0) {
        combined->itemType = Type::Coins;
        combined->amount = coins;
        combined->rewards.clear();
    } else {
        combined->itemType = Type::SpecialOffer;
    }
    return Shown{DialogIDs::SuccessfulPurchaseDialog, combined, false};
}

} // namespace game
