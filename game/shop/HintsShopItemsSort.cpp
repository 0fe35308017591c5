/*
 * Starts a routine on enable that sorts the cards, while the static JSON calls read and replace
 * the order list it uses.
 */
#include "game/shop/HintsShopItemsSort.h"

#include "game/shop/ShopItemSort.h"
#include "game/shop/SortChildShopItems.h"

namespace game {

void HintsShopItemsSort::onEnable() { startRoutine(SortNextFrame(), "SortNextFrame"); }

engine::Routine HintsShopItemsSort::SortNextFrame() {
    // The list is read after this wait, so an order set meanwhile already counts.
    co_await engine::NextFrame{};
    SortChildShopItems::MoveListed(*gameObject(), trueItemsOrder, 0, true);
}

std::string HintsShopItemsSort::GetCurrentOrderJson() { return ShopItemSort::OrderJson(trueItemsOrder); }

void HintsShopItemsSort::SetOrderJson(const std::string& json) { ShopItemSort::ReadOrderJson(json, trueItemsOrder, "the hints page's built-in order"); }

} // namespace game
