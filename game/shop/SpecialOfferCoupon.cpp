/*
 * Turns the coupon's settings into JSON and back, and hands its running flag to the shared offer
 * helpers together with the controller's expiry event.
 */
#include "game/shop/SpecialOfferCoupon.h"

#include "game/economy/ItemJson.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/shop/ShopOfferFields.h"

namespace game {

std::string SpecialOfferCoupon::GetJson() const {
    engine::Json doc = shop_offer::writeHead(remoteConfigId, enabled, activateOnLevel, active, maxActivationCount, duration);
    doc["offerNorAvailableForXHours"] = offerNorAvailableForXHours;
    doc["specialOfferType"] = static_cast<int>(specialOfferType);
    return shop_offer::dumpLogged(doc);
}

void SpecialOfferCoupon::LoadFromJson(const std::string& json) {
    // The type is read only once the shared fields came through, so an unreadable document leaves
    // it as it was.
    if (auto doc = shop_offer::readCommon(json, shop_offer::commonOf(*this))) item_json::readEnum(*doc, "specialOfferType", specialOfferType);
}

void SpecialOfferCoupon::CheckSpecialOffer() {
    SpecialOfferController* offers = SpecialOfferController::instance.get();
    shop_offer::checkRunningFlag(kRunningFlag, active, offers ? &offers->specOfferCouponExpiredEvent : nullptr);
}

} // namespace game
