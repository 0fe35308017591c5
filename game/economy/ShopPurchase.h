#pragma once
// Hands a shop item to the economy's purchase road. A store item is bought
// as the store catalogue's item of the same product id, so the store's
// order matches it. The result is the economy's: true only for a coin
// purchase that went through.

#include "game/economy/PurchasableItem.h"

#include <string>

namespace game::shop {

bool purchase(const PurchasableItem& item);
// The price a card shows: the store's price text for a store item (the
// item's own text until the store knows it), the item's text otherwise.
std::string priceLabel(const PurchasableItem& item);

} // namespace game::shop
