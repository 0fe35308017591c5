/*
 * Hands the sorting to SortChildShopItems and the JSON to ShopItemSort, both working on one static
 * list, so a new order shows at the next enable.
 */
#include "game/shop/CoinsShopItemsSort.h"

#include "game/shop/ShopItemSort.h"
#include "game/shop/SortChildShopItems.h"

namespace game {

void CoinsShopItemsSort::onEnable() { SortChildShopItems::MoveListed(*gameObject(), trueItemsOrder, 0, false); }

std::string CoinsShopItemsSort::GetCurrentOrderJson() { return ShopItemSort::OrderJson(trueItemsOrder); }

void CoinsShopItemsSort::SetOrderJson(const std::string& json) { ShopItemSort::ReadOrderJson(json, trueItemsOrder, "the coins page's built-in order"); }

} // namespace game
