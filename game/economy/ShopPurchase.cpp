/*
 * Links shop items to the economy's purchase and the store's prices. Both functions look a store
 * item up in MyIAPManager by inAppPurchaseKey and fall back to the item they were given.
 */
#include "game/economy/ShopPurchase.h"

#include "engine/log/Log.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/MyIAPManager.h"

namespace game::shop {

bool purchase(const PurchasableItem& item) {
    EconomyManager* economy = EconomyManager::instance.get();
    if (!economy) {
        engine::Log::warning("Shop", "no economy manager: " + item.remoteConfigId + " is not bought");
        return false;
    }
    const MyIAPManager* iap = MyIAPManager::instance.get();
    // Stays null for coin and video items, which are then bought as passed in.
    const PurchasableItem* listed = item.isStoreItem() && iap ? iap->GetPurchasableItem2(item.inAppPurchaseKey) : nullptr;
    return economy->PurchaseItem(listed ? *listed : item);
}

std::string priceLabel(const PurchasableItem& item) {
    if (item.isStoreItem())
        if (const MyIAPManager* iap = MyIAPManager::instance.get()) {
            std::string price = iap->GetInappPrice(item.inAppPurchaseKey);
            // An empty store price falls through to the item's own priceText.
            if (!price.empty()) return price;
        }
    return item.priceText;
}

} // namespace game::shop
