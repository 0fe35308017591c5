/*
 * Keeps a card's labels in step with its item; refreshing on every update lets a store price that
 * arrives late appear by itself.
 */
#include "game/economy/ShopCard.h"

#include "game/economy/ShopPurchase.h"

namespace game {

void ShopCard::Refresh() {
    std::string price;
    if (item.isStoreItem()) price = shop::priceLabel(item);
    else if (item.purchaseType == PurchasableItem::PurchaseType::ForCoins) price = std::to_string(item.priceInCoins);
    // Most updates end here, without touching the labels.
    if (price == shownPrice_) return;
    shownPrice_ = price;
    if (engine::UiText* t = priceLabel.get()) t->text = price;
    if (engine::UiText* t = amountLabel.get()) t->text = std::to_string(item.amount);
}

void ShopCard::Buy() { shop::purchase(item); }

} // namespace game
