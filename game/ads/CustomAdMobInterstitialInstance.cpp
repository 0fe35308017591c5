/*
 * Asks the ad service for an interstitial and shows it, passing each outcome back through flags on
 * the wrapper. Load and Show give the service callbacks that may run after the wrapper is gone, so
 * each callback holds a Handle and checks it first. The update then spends the flags, and the base
 * class handlers and the offer signal run from there.
 */
#include "game/ads/CustomAdMobInterstitialInstance.h"

#include "engine/log/Log.h"
#include "game/ads/AdUnitId.h"
#include "game/analytics/OfferSignals.h"

namespace game {

using platform::AdFormat;

void CustomAdMobInterstitialInstance::Load(const std::shared_ptr<AdUnitId>& unit) {
    CustomAdInstance::Load(unit);
    Request();
}

void CustomAdMobInterstitialInstance::Request() {
    engine::Handle<CustomAdMobInterstitialInstance> self = this;
    ads().load(AdFormat::Interstitial, [self](bool ok) {
        if (CustomAdMobInterstitialInstance* wrapper = self.get()) (ok ? wrapper->onAdLoadedBool : wrapper->onAdFailedToLoadBool) = true;
    });
}

void CustomAdMobInterstitialInstance::Show() {
    if (!ads().isLoaded(AdFormat::Interstitial)) return;
    engine::Handle<CustomAdMobInterstitialInstance> self = this;
    ads().show(AdFormat::Interstitial, [self](const platform::AdResult& result) {
        CustomAdMobInterstitialInstance* wrapper = self.get();
        if (!wrapper || !result.shown) return;
        wrapper->onAdClosedBool = true;
        if (result.paid) {
            // The value is stored before its flag is raised, so the update finds it when it sees
            // the flag.
            wrapper->tempAdValueEventArgs = result.paid;
            wrapper->onPaidBool = true;
        }
    });
    // A refused show leaves no full-screen ad up, so it is not counted as opened.
    if (ads().fullScreenShowing()) onAdOpenedBool = true;
}

void CustomAdMobInterstitialInstance::update() {
    // Copied before the shared handler gets the flag, so the signal below does not depend on what
    // the handler leaves in it.
    const bool opened = onAdOpenedBool;
    HandleLoadAndOpenFlags(onAdLoadedBool, onAdFailedToLoadBool, onAdOpenedBool, false);
    if (opened) OfferSignals::interstitialShown();
    if (onAdClosedBool) {
        onAdClosedBool = false;
        AdClosed();
        startRoutine(ReloadAfter(1.0f), "Reload");
    }
    if (onAdLeavingApplicationBool) {
        onAdLeavingApplicationBool = false;
        engine::Log::info("Interstitial", "the player left the app from an interstitial");
    }
    HandlePaidFlag(onPaidBool, tempAdValueEventArgs, AdRevenueReport::GameAdType::Interstitial, "interstitial", false, true);
}

} // namespace game
