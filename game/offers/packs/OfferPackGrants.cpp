/*
 * Registers how bought packs and video offers are granted: GrantHandlers picks a handler by item
 * type, and the handler pays out through the EconomyManager.
 */
#include "game/offers/packs/OfferPackGrants.h"

#include "game/economy/EconomyManager.h"
#include "game/economy/GrantHandlers.h"
#include "game/offers/packs/SpecialOfferController.h"

#include <optional>

namespace game {

namespace {

constexpr const char* kPackOwner = "offer packs";
using PackItemType = PurchasableItem::ItemType;

// Ties a config id to its pack type; any other id gives none.
std::optional<SpecialOfferType> packOf(const PurchasableItem& item) {
    if (item.remoteConfigId == "starter_pack") return SpecialOfferType::StarterPack;
    if (item.remoteConfigId == "special_offer") return SpecialOfferType::StandardPack;
    if (item.remoteConfigId == "special_offer_temp") return SpecialOfferType::TempPack;
    return std::nullopt;
}

bool grantOfferedPack(EconomyManager& economy, const PurchasableItem& item) {
    if (item.removeAds) economy.GrantAdRemoval();
    economy.RewardSpecialItems(item);
    // The dereference relies on the filter given at registration, which admits only items packOf
    // knows.
    if (SpecialOfferController* offers = SpecialOfferController::instance.get()) offers->SetActive(*packOf(item), false);
    economy.AddPending(item);
    // Raised last, so listeners see the rewards already granted.
    economy.refreshInventory.raise();
    return true;
}

bool grantVideoOffer(EconomyManager& economy, const PurchasableItem& item) {
    economy.RewardSpecialItems(item);
    economy.refreshInventory.raise();
    return true;
}

} // namespace

void registerOfferPackGrants() {
    // The filter leaves SpecialOffer items with other ids, such as "coupon_x", out of this
    // handler.
    GrantHandlers::add(
        PackItemType::SpecialOffer, kPackOwner, grantOfferedPack, [](const PurchasableItem& item) { return packOf(item).has_value(); });
    // No filter: these types are granted whatever their id.
    GrantHandlers::add(PackItemType::RVNonWatchers, kPackOwner, grantVideoOffer);
    GrantHandlers::add(PackItemType::BckupOffer, kPackOwner, grantVideoOffer);
}

} // namespace game
