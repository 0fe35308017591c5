/*
 * Runs a rewarded video from request to reward. The service's callbacks raise flags on the wrapper
 * and update turns them into calls on the ad unit. The reward is remembered in didEarnReward
 * across frames, because the check that reports an unfinished video runs in a routine after the
 * close.
 */
#include "game/ads/CustomAdMobRewardedInstance.h"

#include "engine/log/Log.h"
#include "game/ads/AdUnitId.h"
#include "game/ads/AdsStatics.h"

namespace game {

using platform::AdFormat;

void CustomAdMobRewardedInstance::Load(const std::shared_ptr<AdUnitId>& unit) {
    CustomAdInstance::Load(unit);
    engine::Handle<CustomAdMobRewardedInstance> self = this;
    ads().load(AdFormat::Rewarded, [self](bool ok) {
        if (CustomAdMobRewardedInstance* wrapper = self.get()) (ok ? wrapper->onAdLoadedBool : wrapper->onAdFailedToLoadBool) = true;
    });
}

void CustomAdMobRewardedInstance::Show() {
    if (!ads().isLoaded(AdFormat::Rewarded)) return;
    engine::Handle<CustomAdMobRewardedInstance> self = this;
    ads().show(AdFormat::Rewarded, [self](const platform::AdResult& result) {
        CustomAdMobRewardedInstance* wrapper = self.get();
        if (!wrapper) return;
        if (!result.shown) {
            // A video that never came up ends here: no close, reward or revenue is flagged, so no
            // reload or reward check follows.
            wrapper->onAdFailedToShowBool = true;
            return;
        }
        if (result.rewardPaid) wrapper->onUserEarnedRewardBool = true;
        wrapper->onAdClosedBool = true;
        if (result.paid) {
            wrapper->tempAdValueEventArgs = result.paid;
            wrapper->onPaidBool = true;
        }
    });
    if (ads().fullScreenShowing()) onAdOpeningBool = true;
}

void CustomAdMobRewardedInstance::update() {
    HandleLoadAndOpenFlags(onAdLoadedBool, onAdFailedToLoadBool, onAdOpeningBool, true);
    if (onAdFailedToShowBool) {
        onAdFailedToShowBool = false;
        engine::Log::info("Rewarded", "the rewarded video failed to show");
    }
    if (onUserEarnedRewardBool) {
        onUserEarnedRewardBool = false;
        // Stays set until the delayed check reads it, while the ad unit gets its reward at once.
        didEarnReward = true;
        if (auto u = unit()) u->AdRewarded();
    }
    if (onAdClosedBool) {
        onAdClosedBool = false;
        AdClosed();
        if (AdsConstants::cacheVideoAds) startRoutine(ReloadAfter(3.0f), "Reload");
        // Started after the reward flag was handled above, so a reward reported with the close is
        // already recorded when the check runs.
        startRoutine(CheckIfEarnedReward(1.0f), "RewardCheck");
    }
    HandlePaidFlag(onPaidBool, tempAdValueEventArgs, AdRevenueReport::GameAdType::RewardedVideo, "rewarded_video", true,
                   false);
}

// Tells the ad unit that the video was not finished if no reward has been recorded by the end of
// the wait. Otherwise it clears the record, so that the next video has to earn its own.
engine::Routine CustomAdMobRewardedInstance::CheckIfEarnedReward(float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (!didEarnReward) {
        if (auto u = unit()) u->DidNotFinishVideo();
    } else {
        didEarnReward = false;
    }
}

} // namespace game
