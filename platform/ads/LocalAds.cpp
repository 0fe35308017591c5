/*
 * Plays the ads network on the local machine, with the profile section deciding whether ads start,
 * load and pay. State changes at once inside each call, while the answer is posted to the main
 * thread, so callers get it later. A full-screen ad needs initialize, then load, then show, and
 * closes by itself after placeholderFrames_ frames.
 */
#include "platform/ads/LocalAds.h"

#include "engine/log/Log.h"
#include "platform/ads/AdPlaceholder.h"
#include "platform/core/MainThread.h"

namespace platform {

namespace {
constexpr const char* kTag = "LocalAds";
}

LocalAds::LocalAds(const Json& section)
    : available_(profileValue(section, "available", true)), fill_(profileValue(section, "fill", true)),
      rewardPaid_(profileValue(section, "rewardPaid", true)),
      placeholderFrames_(profileValue(section, "placeholderFrames", 60)) {
    // Micros are millionths of the currency unit, so 1500 stands for 0.0015 USD per ad.
    paid_.micros = profileValue<std::int64_t>(section, "paidMicros", 1500);
    paid_.currency = profileValue<std::string>(section, "currency", "USD");
    paid_.precision = 1;
    paid_.adapter = "LocalAdsAdapter";
}

void LocalAds::initialize(std::function<void(bool)> done) {
    initialized_ = available_;
    engine::Log::info(kTag, available_ ? "ads started" : "ads unavailable");
    postToMainThread([done = std::move(done), ok = available_] {
        if (done) done(ok);
    });
}

void LocalAds::load(AdFormat format, std::function<void(bool)> loaded) {
    bool ok = initialized_ && fill_;
    // Set before the callback is posted, which showPreloaded relies on when it calls show straight
    // after load.
    loaded_[index(format)] = ok;
    postToMainThread([loaded = std::move(loaded), ok] {
        if (loaded) loaded(ok);
    });
}

void LocalAds::hideBanner() {
    bannerShown_ = false;
    AdPlaceholder::hide(bannerOverlay_);
    bannerOverlay_ = nullptr;
}

void LocalAds::show(AdFormat format, std::function<void(const AdResult&)> closed) {
    AdResult result;
    if (format == AdFormat::Banner) {
        bannerShown_ = result.shown = initialized_ && fill_;
        if (!result.shown) result.error = "no banner to show";
        else result.paid = paid_;
        // A banner already on screen keeps its overlay, so repeated shows do not stack a second
        // one.
        if (bannerShown_ && !bannerOverlay_) bannerOverlay_ = AdPlaceholder::showBanner("Banner ad (placeholder)");
        postToMainThread([closed = std::move(closed), result] {
            if (closed) closed(result);
        });
        return;
    }
    // Loading is tracked per format, but only one full-screen ad may show at a time. A refused
    // show leaves the loaded ad unused.
    if (!loaded_[index(format)] || *fullScreen_) {
        result.error = *fullScreen_ ? "another ad is showing" : "ad not loaded";
        postToMainThread([closed = std::move(closed), result] {
            if (closed) closed(result);
        });
        return;
    }
    loaded_[index(format)] = false;
    *fullScreen_ = true;
    result.shown = true;
    result.paid = paid_;
    result.rewardPaid = format == AdFormat::Rewarded && rewardPaid_;
    engine::Log::info(kTag, format == AdFormat::Rewarded ? "rewarded ad placeholder shows" : "interstitial placeholder shows");
    engine::Handle<engine::GameObject> overlay =
        AdPlaceholder::show(format == AdFormat::Rewarded ? "Rewarded ad (placeholder)" : "Ad (placeholder)");
    // Captures the shared flag and the overlay instead of this object. The flag is cleared before
    // closed runs, so that callback can show another loaded ad right away.
    postToMainThread(
        [closed = std::move(closed), result, showing = fullScreen_, overlay] {
            *showing = false;
            AdPlaceholder::hide(overlay);
            engine::Log::info(kTag, result.rewardPaid ? "ad placeholder closed; reward paid" : "ad placeholder closed");
            if (closed) closed(result);
        },
        placeholderFrames_);
}

} // namespace platform
