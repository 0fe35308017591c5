/*
 * Runs one banner view from request to close, together with its close button. Load defers the
 * request to the next update, the load callback raises flags, and update reports them to the unit.
 * Show and Hide move the process-wide banner count, which blocks both new requests and a second
 * banner while it is above zero. Closing starts a fresh request after a pause.
 */
#include "game/ads/CustomAdMobBannerInstance.h"

#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "game/ads/AdUnitId.h"
#include "game/ads/AdsStatics.h"
#include "game/ads/BannerXButtonInAppManager.h"
#include "game/economy/EconomyManager.h"
#include "platform/ads/AdPlaceholder.h"

namespace game {

namespace {

constexpr const char* kTag = "Banner";
constexpr const char* kPlaceButton = "PlaceButton";

// Without an economy manager the ads count as not removed, so banners still run.
bool adsRemoved() {
    const EconomyManager* economy = EconomyManager::instance.get();
    return economy && economy->inventory.adsAreRemoved;
}

} // namespace

void CustomAdMobBannerInstance::Load(const std::shared_ptr<AdUnitId>& unit) {
    CustomAdInstance::Load(unit);
    // The network isn't called here; update makes the request, so several loads before the next
    // frame become one.
    loadAd = true;
}

void CustomAdMobBannerInstance::Request() {
    if (adsStatics.bannerCount > 0) {
        engine::Log::info(kTag, "a banner is on screen; no new banner requested");
        return;
    }
    if (adsRemoved()) {
        engine::Log::info(kTag, "No ads!");
        return;
    }
    if (hasView_) ads().hideBanner(); // the earlier view goes
    hasView_ = false;
    ++counter;
    engine::Log::info(kTag, "banner request " + std::to_string(counter) + ", width " +
                                std::to_string(engine::Screen::width() / 7));
    engine::Handle<CustomAdMobBannerInstance> self = this;
    ads().load(platform::AdFormat::Banner, [self](bool ok) {
        CustomAdMobBannerInstance* wrapper = self.get();
        if (!wrapper) return;
        // Show relies on this flag: after a failed load it stays false and Show does nothing.
        wrapper->hasView_ = ok;
        (ok ? wrapper->onAdLoadedBool : wrapper->onAdFailedToLoadBool) = true;
    });
}

void CustomAdMobBannerInstance::Show() {
    if (adsRemoved() || !hasView_ || adsStatics.bannerCount > 0) return;
    engine::Handle<CustomAdMobBannerInstance> self = this;
    ads().show(platform::AdFormat::Banner, [self](const platform::AdResult& result) {
        CustomAdMobBannerInstance* wrapper = self.get();
        // Only a payment matters in this callback; the count and the button are handled right
        // after the show call.
        if (!wrapper || !result.paid) return;
        wrapper->tempAdValueEventArgs = result.paid;
        wrapper->onPaidBool = true;
    });
    ++adsStatics.bannerCount;
    // A pending placement is stopped first, so a quick hide and show leaves one timer that runs
    // its full half second.
    stopRoutine(kPlaceButton);
    startRoutine(PlaceButtonAfter(0.5f), kPlaceButton);
}

void CustomAdMobBannerInstance::Hide() {
    if (adsStatics.bannerCount > 0) --adsStatics.bannerCount;
    if (!hasView_) return;
    // Stops a placement still waiting, which would otherwise put the button up after the banner
    // has gone.
    stopRoutine(kPlaceButton);
    if (BannerXButtonInAppManager* manager = BannerXButtonInAppManager::instance.get()) manager->DeactivateBannerXButton();
    // The view flag stays set, so a later Show can bring the same view back without a new request.
    ads().hideBanner();
}

void CustomAdMobBannerInstance::ContentClosed() {
    onAdClosedBool = true;
    // Hide lowers the count at once, so this banner no longer blocks the request that update
    // schedules for three seconds later.
    Hide();
}

void CustomAdMobBannerInstance::PlaceButton() {
    // The banner is taken to span the whole screen, so the button lands near the screen's right
    // edge.
    if (BannerXButtonInAppManager* manager = BannerXButtonInAppManager::instance.get())
        manager->ActivateBannerXButton(static_cast<float>(engine::Screen::width()), platform::AdPlaceholder::kBannerHeight);
}

engine::Routine CustomAdMobBannerInstance::PlaceButtonAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    PlaceButton();
}

engine::Routine CustomAdMobBannerInstance::RequestAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Request();
}

void CustomAdMobBannerInstance::update() {
    if (loadAd) {
        loadAd = false;
        Request();
    }
    // Copied first, because the call below clears the flag and the button still has to be placed
    // after the unit has heard of the opening.
    const bool opened = onAdOpenedBool;
    HandleLoadAndOpenFlags(onAdLoadedBool, onAdFailedToLoadBool, onAdOpenedBool, false);
    if (opened) PlaceButton();
    if (onAdClosedBool) {
        onAdClosedBool = false;
        AdClosed();
        stopRoutine(kPlaceButton);
        if (BannerXButtonInAppManager* manager = BannerXButtonInAppManager::instance.get())
            manager->DeactivateBannerXButton();
        startRoutine(RequestAfter(3.0f), "Request");
    }
    if (onAdLeavingApplicationBool) {
        onAdLeavingApplicationBool = false;
        engine::Log::info(kTag, "the player left the app from a banner");
    }
    // Logged before the handler, which clears the flag.
    if (onPaidBool) engine::Log::info(kTag, "banner paid");
    HandlePaidFlag(onPaidBool, tempAdValueEventArgs, AdRevenueReport::GameAdType::RegularBanner, "banner", false, true);
}

} // namespace game
