#pragma once
// A pack of the older offers: the item sold (its rewards, price and store
// product) and its timing rules: how long a run lasts (seconds), the first
// level number it may start on, the cool-off after a run (hours), how many
// starts an install allows, and the product whose price shows crossed out.

#include "game/economy/PurchasableItem.h"

#include <string>

namespace game {

struct OfferPackItem {
    PurchasableItem item;
    float duration = 0;
    int activateOnLevel = 0;
    bool active = false;
    double offerNorAvailableForXHours = 0;
    int maxActivationCount = 0;
    std::string oldPrice;
    std::string oldPriceProductID;

    bool IsEnabled() const { return item.enabled; }
};

} // namespace game
