#pragma once
// The shop-wide coupon: while it runs the shop's coins page shows its card
// set. Its values come from data and from the remote document of the same
// key; its running flag is stored under "specialOfferCoupon" (1 running).

#include "game/offers/packs/SpecialOfferType.h"

#include <string>

namespace game {

struct SpecialOfferCoupon {
    static constexpr const char* kRunningFlag = "specialOfferCoupon";

    std::string remoteConfigId = "specialOfferCoupon";
    bool enabled = true;
    int activateOnLevel = 0;
    bool active = false;
    int maxActivationCount = 0;
    float duration = 0;
    double offerNorAvailableForXHours = 0;
    SpecialOfferType specialOfferType = SpecialOfferType::Coupon;

    bool IsEnabled() const { return enabled; }
    // The fields in declaration order, the type as its number.
    std::string GetJson() const;
    // Overwrites the fields a document holds; a bad document changes nothing.
    void LoadFromJson(const std::string& json);
    // Re-reads the running flag; an ended coupon raises the controller's
    // expired event.
    void CheckSpecialOffer();
};

} // namespace game
