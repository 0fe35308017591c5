/*
 * Keeps one app-open ad in stock and replaces it after use. Request fills the stock and stamps the
 * load time, and Show presents the ad if it is still fresh. The show callback and Show itself just
 * raise flags, which update turns into reports to the unit and new requests on a later frame.
 */
#include "game/ads/CustomAdMobAppOpenInstance.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/ads/AdUnitId.h"

namespace game {

namespace {
constexpr const char* kTag = "AppOpen";
using platform::AdFormat;
} // namespace

bool CustomAdMobAppOpenInstance::IsAdAvailable() const {
    // An ad loaded at 08:00 UTC is available at 11:59 and no longer at 12:00, since the comparison
    // is strict.
    return hasAd && (engine::Time::utcNow() - loadTime).totalHours() < kMaxAgeHours;
}

void CustomAdMobAppOpenInstance::Load(const std::shared_ptr<AdUnitId>& unit) {
    CustomAdInstance::Load(unit);
    Request();
}

void CustomAdMobAppOpenInstance::Request() {
    // The callbacks hold a handle and not a bare pointer, because the component may be destroyed
    // before the network answers.
    engine::Handle<CustomAdMobAppOpenInstance> self = this;
    ads().load(AdFormat::Interstitial, [self](bool ok) {
        CustomAdMobAppOpenInstance* wrapper = self.get();
        if (!wrapper) return;
        if (!ok) {
            engine::Log::info(kTag, "AppOpen: Failed to load the ad. (reason: no fill)");
            return;
        }
        wrapper->AdLoaded();
        wrapper->hasAd = true;
        wrapper->loadTime = engine::Time::utcNow();
    });
}

void CustomAdMobAppOpenInstance::Show() {
    if (!IsAdAvailable() || isShowingAd) return;
    engine::Handle<CustomAdMobAppOpenInstance> self = this;
    ads().show(AdFormat::Interstitial, [self](const platform::AdResult& result) {
        CustomAdMobAppOpenInstance* wrapper = self.get();
        if (!wrapper) return;
        if (!result.shown) {
            wrapper->failedToPresentFullScreenContent = true;
            return;
        }
        engine::Log::info(kTag, "AppOpen: Closed app open ad");
        wrapper->didDismissFullScreenContent = true;
        // A payment arrives with the closing result, so update reports the closing first and the
        // revenue after it in the same pass.
        if (result.paid) {
            wrapper->tempAdValueEventArgs = result.paid;
            wrapper->onPaidBool = true;
        }
    });
    // The callback above tells how the ad ended, so its start is found by asking the network right
    // after the show call.
    if (ads().fullScreenShowing()) {
        engine::Log::info(kTag, "AppOpen: Displayed app open ad");
        didPresentFullScreenContent = onAdOpenedBool = true;
    }
}

void CustomAdMobAppOpenInstance::update() {
    if (didDismissFullScreenContent) {
        didDismissFullScreenContent = false;
        // The used ad is dropped before the new request, so IsAdAvailable stays false until that
        // load succeeds.
        hasAd = isShowingAd = false;
        AdClosed();
        Request();
    }
    if (failedToPresentFullScreenContent) {
        failedToPresentFullScreenContent = false;
        hasAd = false;
        Request();
    }
    if (didPresentFullScreenContent) {
        didPresentFullScreenContent = false;
        isShowingAd = true;
        AdShown();
    }
    // Just cleared here: AdShown is driven by didPresentFullScreenContent, which is raised
    // together with it.
    if (onAdOpenedBool) onAdOpenedBool = false;
    HandlePaidFlag(onPaidBool, tempAdValueEventArgs, AdRevenueReport::GameAdType::AppOpenAd, "app_open", false, true);
}

} // namespace game
