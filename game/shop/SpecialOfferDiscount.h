#pragma once
// The shop-wide discount: while it runs the shop's coins page shows its
// card set with a "-N%" badge, in the plain or the holiday look. Its values
// come from data and from the remote document of the same key; its running
// flag is stored under "specialOfferDiscount" (1 running).

#include "game/offers/packs/SpecialOfferType.h"

#include <string>

namespace game {

struct SpecialOfferDiscount {
    static constexpr const char* kRunningFlag = "specialOfferDiscount";

    std::string remoteConfigId = "specialOfferDiscount";
    bool enabled = true;
    int activateOnLevel = 0;
    bool active = false;
    int maxActivationCount = 0;
    float duration = 0;
    int discountPercent = 0;
    double offerNorAvailableForXHours = 0;
    bool isXmas = false;
    game::SpecialOfferType SpecialOfferType = game::SpecialOfferType::Discount;

    bool IsEnabled() const { return enabled; }
    std::string GetJson() const;
    void LoadFromJson(const std::string& json);
    void CheckSpecialOffer();
    // A percent a badge can show: above 0 and at most 100.
    bool HasBadge() const { return discountPercent > 0 && discountPercent <= 100; }
    // "-25%"; empty without a badge.
    std::string Badge() const;
};

} // namespace game
