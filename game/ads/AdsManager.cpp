#include "game/ads/AdsManager.h"

#include "engine/log/Log.h"
#include "game/startup/ConsentAnswers.h"
#include "platform/Services.h"

namespace game {

void AdsManager::awake() { instance = this; }

void AdsManager::InitializeAds() {
    if (adsInitialized) return;
    if (!ConsentAnswers::adsAllowed()) {
        engine::Log::info("AdsManager", "no ads: the player's consent does not allow them (or is not given yet)");
        return;
    }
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

void AdsManager::RequestVideo(const std::string& placement) {
    platform::Ads& ads = *platform::services().ads;
    if (!ads.isLoaded(platform::AdFormat::Rewarded))
        ads.load(platform::AdFormat::Rewarded, [placement](bool ok) {
            if (!ok) engine::Log::info("AdsManager", "no rewarded video for " + placement);
        });
}

void AdsManager::LoadInterstitial(const std::string& placement) {
    platform::Ads& ads = *platform::services().ads;
    if (!ads.isLoaded(platform::AdFormat::Interstitial))
        ads.load(platform::AdFormat::Interstitial, [placement](bool ok) {
            if (!ok) engine::Log::info("AdsManager", "no interstitial for " + placement);
        });
}

bool AdsManager::IsRewardedVideoReady(const std::string&) const {
    return platform::services().ads->isLoaded(platform::AdFormat::Rewarded);
}

void AdsManager::PlayVideoForItem(const std::string& placement) {
    platform::Ads& ads = *platform::services().ads;
    if (!ads.isLoaded(platform::AdFormat::Rewarded)) {
        engine::Log::info("AdsManager", "no rewarded video is ready for " + placement);
        return;
    }
    engine::Handle<AdsManager> self = this;
    ads.show(platform::AdFormat::Rewarded, [self, placement](const platform::AdResult& result) {
        if (AdsManager* manager = self.get(); manager && result.rewardPaid) manager->rewardedVideoWatched.raise(placement);
    });
}

bool AdsManager::IsRewardedInterstitialReady(const std::string&) const { return false; }

void AdsManager::ShowRewardedInterstitial(const std::string& placement) { ShowInterstitial(placement); }

void AdsManager::ShowInterstitial(const std::string& placement) {
    platform::Ads& ads = *platform::services().ads;
    if (!ads.isLoaded(platform::AdFormat::Interstitial)) {
        engine::Log::info("AdsManager", "no interstitial is ready for " + placement);
        return;
    }
    ads.show(platform::AdFormat::Interstitial, {});
}

} // namespace game
