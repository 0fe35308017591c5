#include "game/economy/ShopCard.h"

#include "engine/log/Log.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/MyIAPManager.h"

namespace game {

void ShopCard::Refresh() {
    std::string price;
    if (item.isStoreItem()) {
        const MyIAPManager* iap = MyIAPManager::instance.get();
        price = iap ? iap->GetInappPrice(item.inAppPurchaseKey) : std::string();
        if (price.empty()) price = item.priceText;
    } else if (item.purchaseType == PurchasableItem::PurchaseType::ForCoins) {
        price = std::to_string(item.priceInCoins);
    }
    if (price == shownPrice_) return;
    shownPrice_ = price;
    if (engine::UiText* t = priceLabel.get()) t->text = price;
    if (engine::UiText* t = amountLabel.get()) t->text = std::to_string(item.amount);
}

void ShopCard::Buy() {
    EconomyManager* economy = EconomyManager::instance.get();
    if (!economy) {
        engine::Log::warning("Economy", "no economy manager: the card " + item.remoteConfigId + " buys nothing");
        return;
    }
    const MyIAPManager* iap = MyIAPManager::instance.get();
    const PurchasableItem* listed = item.isStoreItem() && iap ? iap->GetPurchasableItem2(item.inAppPurchaseKey) : nullptr;
    economy->PurchaseItem(listed ? *listed : item);
}

} // namespace game
