/*
 * Plugs the ads into the economy and store through registered callbacks, so the economy reaches
 * them through its hooks. Each callback looks up its controller when it runs, so registration may
 * come before the controllers exist.
 */
#include "game/ads/AdsGrants.h"

#include "game/ads/AdsManager.h"
#include "game/ads/RemoveBannerForXController.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/GrantHandlers.h"
#include "game/economy/StoreHooks.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

constexpr const char* kAdOwner = "ads";
using AdItemType = PurchasableItem::ItemType;

void hideBannerOnAdsRemoved() {
    if (AdsManager* ads = AdsManager::instance.get()) ads->HideBannerGameScreen();
}

// The video buys a no-banner period where the controller runs; without it
// the item is a durable ad removal.
bool grantNoBannerPeriod(EconomyManager& economy, const PurchasableItem& item) {
    // With the controller present, the period starts first, then the banner and the offer dialog
    // close, and the inventory refreshes last so listeners see the finished state.
    RemoveBannerForXController* removeBanner = RemoveBannerForXController::instance.get();
    if (!removeBanner) return economy.GrantAs(AdItemType::DurableInApp, item);
    removeBanner->RemoveBanner();
    hideBannerOnAdsRemoved();
    if (UIManager::instance.get()) UIManager::Close(DialogIDs::OfferRemoveBanner);
    EconomyManager::PlayPurchaseSound();
    economy.refreshInventory.raise();
    return true;
}

// True means the request reached the manager, not that a video played. The listener is added
// before the request, so a reward cannot arrive unheard.
bool playAdVideo(EconomyManager& economy, const std::string& placement) {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) return false;
    ads->rewardedVideoWatched.remove(&economy, &EconomyManager::RewardedVideoWatched); // listens once
    ads->rewardedVideoWatched.add(&economy, &EconomyManager::RewardedVideoWatched);
    ads->PlayVideoForItem(placement);
    return true;
}

} // namespace

void registerAdsGrants() {
    GrantHandlers::add(AdItemType::RemoveAdsForXTime, kAdOwner, grantNoBannerPeriod);
    EconomyHooks::onAdsRemoved(kAdOwner, [](EconomyManager&) { hideBannerOnAdsRemoved(); });
    EconomyHooks::setVideoPlayer(playAdVideo);
    StoreHooks::setFailedAdRemovalOffer([] {
        // True is returned just when the offer was opened.
        RemoveBannerForXController* removeBanner = RemoveBannerForXController::instance.get();
        if (!removeBanner || !removeBanner->ShouldShowOffer()) return false;
        removeBanner->ActivateRemoveBannerForXOffer();
        return true;
    });
}

} // namespace game
