/*
 * Hides the button on enabling unless the remove-ads purchase can be offered, and turns a tap into
 * a purchase of the store's non-consumable item.
 */
#include "game/ads/BannerXButtonInApp.h"

#include "engine/core/GameObject.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/MyIAPManager.h"

namespace game {

void BannerXButtonInApp::onEnable() {
    if (!CheckIfInAppAvailable()) gameObject()->setActive(false);
}

bool BannerXButtonInApp::CheckIfInAppAvailable() {
    const MyIAPManager* store = MyIAPManager::instance.get();
    const EconomyManager* economy = EconomyManager::instance.get();
    // A missing store or economy counts as not available, so onEnable hides the button in that
    // case too.
    if (!store || !economy || economy->inventory.adsAreRemoved) return false;
    return store->IsRemoveAdsInappEnabled();
}

void BannerXButtonInApp::XButtonClicked() {
    const MyIAPManager* store = MyIAPManager::instance.get();
    EconomyManager* economy = EconomyManager::instance.get();
    if (!store || !economy) return;
    if (const PurchasableItem* item = store->GetNonConsumableInapp()) economy->PurchaseItem(*item);
}

} // namespace game
