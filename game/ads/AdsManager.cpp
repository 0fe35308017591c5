#include "game/ads/AdsManager.h"

#include "engine/log/Log.h"
#include "platform/Services.h"

namespace game {

void AdsManager::awake() { instance = this; }

void AdsManager::InitializeAds() {
    if (adsInitialized) return;
    adsInitialized = true;
    platform::services().ads->initialize([](bool ok) {
        engine::Log::info("AdsManager", ok ? "ads started" : "ads could not start");
    });
}

bool AdsManager::IsBannerShownOnScreen() const { return platform::services().ads->bannerShown(); }

void AdsManager::ShowBannerGameScreen() {
    gameScreenBannerWanted = true;
    if (adsInitialized) platform::services().ads->show(platform::AdFormat::Banner, {});
}

void AdsManager::HideBannerGameScreen() {
    gameScreenBannerWanted = false;
    platform::services().ads->hideBanner();
}

} // namespace game
