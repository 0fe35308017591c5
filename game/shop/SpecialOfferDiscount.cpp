/*
 * Turns the discount's settings into JSON and back, hands its running flag to the shared offer
 * helpers and formats the badge the dialog shows.
 */
#include "game/shop/SpecialOfferDiscount.h"

#include "game/economy/ItemJson.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/shop/ShopOfferFields.h"

namespace game {

std::string SpecialOfferDiscount::GetJson() const {
    engine::Json doc = shop_offer::writeHead(remoteConfigId, enabled, activateOnLevel, active, maxActivationCount, duration);
    doc["discountPercent"] = discountPercent;
    doc["offerNorAvailableForXHours"] = offerNorAvailableForXHours;
    doc["isXmas"] = isXmas;
    // This key starts with a capital, unlike the coupon's, and LoadFromJson reads it in the same
    // spelling; change both together.
    doc["SpecialOfferType"] = static_cast<int>(SpecialOfferType);
    return shop_offer::dumpLogged(doc);
}

void SpecialOfferDiscount::LoadFromJson(const std::string& json) {
    auto doc = shop_offer::readCommon(json, shop_offer::commonOf(*this));
    if (!doc) return;
    item_json::read(*doc, "discountPercent", discountPercent);
    item_json::read(*doc, "isXmas", isXmas);
    item_json::readEnum(*doc, "SpecialOfferType", SpecialOfferType);
}

void SpecialOfferDiscount::CheckSpecialOffer() {
    SpecialOfferController* offers = SpecialOfferController::instance.get();
    shop_offer::checkRunningFlag(kRunningFlag, active, offers ? &offers->specOfferDiscountExpiredEvent : nullptr);
}

// A percent of 25 gives "-25%", while 0 or 101 gives an empty text, so callers can write the
// result without checking the range.
std::string SpecialOfferDiscount::Badge() const { return HasBadge() ? "-" + std::to_string(discountPercent) + "%" : std::string(); }

} // namespace game
