/*
 * Loads and shows an ad through the service's rewarded format, with hasAd as the one piece of
 * state between the two steps. A successful load sets it and Show spends it, so one load serves
 * one show. The callbacks reach the wrapper through a Handle and do nothing once it is gone.
 */
#include "game/ads/CustomAdMobRewardedInterstitialInstance.h"

#include "engine/log/Log.h"
#include "game/ads/AdUnitId.h"

namespace game {

namespace {
constexpr const char* kTag = "RewardedInterstitial";
using platform::AdFormat;
} // namespace

void CustomAdMobRewardedInterstitialInstance::Load(const std::shared_ptr<AdUnitId>& unit) {
    CustomAdInstance::Load(unit);
    engine::Handle<CustomAdMobRewardedInterstitialInstance> self = this;
    ads().load(AdFormat::Rewarded, [self](bool ok) {
        CustomAdMobRewardedInterstitialInstance* wrapper = self.get();
        if (!wrapper) return;
        // A failed load is only logged: hasAd keeps its value and no retry is started.
        if (!ok) {
            engine::Log::info(kTag, "adLoadCallback error: no fill");
            return;
        }
        engine::Log::info(kTag, "Rewarded interstitial ad loaded");
        wrapper->AdLoaded();
        wrapper->hasAd = true;
    });
}

void CustomAdMobRewardedInterstitialInstance::Show() {
    if (!hasAd) return;
    // Cleared before the service is asked, so a second Show returns early until another load
    // succeeds, even when this show fails.
    hasAd = false;
    engine::Handle<CustomAdMobRewardedInterstitialInstance> self = this;
    ads().show(AdFormat::Rewarded, [self](const platform::AdResult& result) {
        CustomAdMobRewardedInterstitialInstance* wrapper = self.get();
        if (!wrapper) return;
        if (!result.shown) {
            engine::Log::info(kTag, "Rewarded interstitial ad has failed to present.");
            return;
        }
        // The ad unit is held weakly and may be gone by now; then the reward is dropped but the
        // close is still handled. The reward goes out before the close.
        if (result.rewardPaid)
            if (auto u = wrapper->adUnit.lock()) u->AdRewardedInterstitial();
        engine::Log::info(kTag, "Rewarded interstitial ad has dismissed presentation.");
        wrapper->AdClosed();
    });
    if (ads().fullScreenShowing()) {
        engine::Log::info(kTag, "Rewarded interstitial ad has presented.");
        AdShown();
    }
}

} // namespace game
