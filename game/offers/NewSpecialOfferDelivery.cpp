/*
 * Turns a stored offer id into granted goods. DeliverProduct and DeliverMarked first settle which
 * offer is meant, and both hand over to DeliverPending, which reads the id from the settings
 * store, builds a pack from the offer and grants it. The stored id is the link between them: it is
 * removed after a grant and kept when the offer cannot be found, so a later call can try again.
 */
#include "game/offers/NewSpecialOfferDelivery.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/economy/EconomyManager.h"
#include "game/liveops/NewSpecialOffersManager.h"
#include "game/ui/UIManager.h"

#include <string_view>

namespace game {

namespace {

constexpr const char* kDeliveryTag = "Economy";
using DeliveryItemType = PurchasableItem::ItemType;

} // namespace

// The early returns come before any grant, so false means that nothing was given and the stored id
// was not touched.
bool NewSpecialOfferDelivery::DeliverPending(EconomyManager& economy) {
    const std::string id = settingsStore().getString(kPendingOfferKey);
    if (id.empty()) {
        engine::Log::warning(kDeliveryTag, "no pending remote-configured offer to deliver");
        return false;
    }
    NewSpecialOffersManager* offers = NewSpecialOffersManager::instance.get();
    const NewSpecialOfferData* offer = offers ? offers->specialOffersSO.GetOfferByID(id) : nullptr;
    if (!offer) {
        // The id stays, and a store order for it stays unconfirmed until it can be delivered.
        engine::Log::warning(kDeliveryTag, "the remote-configured offer " + id + " cannot be found; it waits");
        return false;
    }
    PurchasableItem pack;
    pack.inAppPurchaseKey = id;
    pack.itemType = DeliveryItemType::SpecialOffer;
    pack.purchaseType = PurchasableItem::PurchaseType::Consumable;
    pack.removeAds = offer->removeAds;
    // Only positive amounts become rewards: 100 coins, 0 hints and 2 skips give two entries, Coins
    // 100 and Skips 2.
    if (offer->coins > 0) pack.rewards.push_back({EconomyItemType::Coins, offer->coins});
    if (offer->hints > 0) pack.rewards.push_back({EconomyItemType::Hints, offer->hints});
    if (offer->skips > 0) pack.rewards.push_back({EconomyItemType::Skips, offer->skips});
    // Granted now, shown by the offer's reward dialog.
    if (pack.removeAds) economy.GrantAdRemoval();
    economy.RewardSpecialItems(pack);
    // Set before the offer dialog is closed below, because that dialog's onDisable reads this flag
    // and would otherwise continue the level flow ahead of the reward.
    EconomyConstants::pendingPurchaseFromNewSpecialOffer = true;
    economy.AddPending(pack);
    offers->MarkOfferAsPurchased(id);
    // Removed only after the grant and the purchase mark; a second DeliverPending then finds no id
    // and grants nothing.
    settingsStore().deleteKey(kPendingOfferKey);
    if (UIManager::instance.get()) UIManager::Close(DialogIDs::NewSpecialOfferDialog);
    economy.refreshInventory.raise();
    return true;
}

bool NewSpecialOfferDelivery::DeliverProduct(EconomyManager& economy, const std::string& productId) {
    NewSpecialOffersManager* offers = NewSpecialOffersManager::instance.get();
    // The offer being bought when it sells this product, else the first that does.
    const std::string pendingId = settingsStore().getString(kPendingOfferKey);
    const NewSpecialOfferData* pendingOffer = offers ? offers->specialOffersSO.GetOfferByID(pendingId) : nullptr;
    // If offers A and B both sell the product and B is pending, B is chosen. With no matching
    // pending offer the loop takes A, the first in catalogue order, and the id.empty() test keeps
    // later matches from replacing it.
    std::string id = pendingOffer && pendingOffer->iapProductId == productId ? pendingId : std::string();
    if (offers)
        for (const NewSpecialOfferData& offer : offers->specialOffersSO.allOffers)
            if (id.empty() && offer.iapProductId == productId) id = offer.offerID;
    if (id.empty()) {
        engine::Log::error(kDeliveryTag, "the offer product " + productId + " cannot be granted here: no remote-configured offer sells it");
        return false;
    }
    // DeliverPending takes its offer from the store, so the chosen id must be written first. It
    // also survives there if the delivery fails.
    settingsStore().setString(kPendingOfferKey, id);
    return DeliverPending(economy);
}

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
bool NewSpecialOfferDelivery::IsMarked(const PurchasableItem& item) {
    return item.additionalData.rfind(PurchasableItem::kNewOfferMarker, 0) == 0;
}

// Call it only for an item that passed IsMarked: substr throws when additionalData is shorter than
// the marker. The work is done on a copy, so the caller's item keeps its marker.
bool NewSpecialOfferDelivery::DeliverMarked(EconomyManager& economy, const PurchasableItem& marked) {
    PurchasableItem item = marked;
    const std::string offerId = item.additionalData.substr(std::string_view(PurchasableItem::kNewOfferMarker).size());
    item.additionalData.clear();
    const std::string pendingId = settingsStore().getString(kPendingOfferKey);
    // Only the offer the marker names is delivered, and only while it is the one being bought.
    if (!pendingId.empty() && pendingId == offerId) return DeliverPending(economy);
    if (!pendingId.empty()) settingsStore().deleteKey(kPendingOfferKey);
    engine::Log::warning(kDeliveryTag, "a stale offer marker on " + item.inAppPurchaseKey + "; granted as its type");
    return economy.GrantAs(item.itemType, item);
}

} // namespace game
