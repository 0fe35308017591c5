/*
 * Relays what happens to an ad from the format wrappers to the unit that owns it. The unit is held
 * weakly and locked for each report, so once it is gone the reports are dropped, while the sound
 * block and its release still run. Wrappers driven by flags pass them to the two Handle methods
 * from their update.
 */
#include "game/ads/CustomAdInstance.h"

#include "game/ads/AdUnitId.h"
#include "game/ads/AppOpenController.h"
#include "game/level/audio/MixerController.h"
#include "platform/Services.h"

#include "engine/log/Log.h"
#include "game/liveops/templates/TemplatesStatics.h"

namespace game {

platform::Ads& CustomAdInstance::ads() { return *platform::services().ads; }

void CustomAdInstance::Load(const std::shared_ptr<AdUnitId>& unit) {
    // Readiness is cleared before the new load, so an earlier ad can't pass for the one now
    // requested.
    if (unit) unit->isReady = false;
    adUnit = unit;
}

void CustomAdInstance::AdLoadedVideo() {
    if (auto u = unit()) {
        // Set before the report goes on, so the unit's own handler already sees itself as ready.
        u->isReady = true;
        u->AdLoadedVideo();
    }
}

void CustomAdInstance::AdLoaded() {
    if (auto u = unit()) {
        u->isReady = true;
        u->AdLoaded();
    }
}

void CustomAdInstance::AdFailedToLoad() {
    if (auto u = unit()) u->AdFailedToLoad();
}

void CustomAdInstance::AdShown() {
    AppOpenController::skipNextAppOpenOnResume = true;
    if (auto u = unit()) u->AdShown();
    if (MixerController* mixer = MixerController::instance.get()) mixer->BlockSoundsForAds();
}

void CustomAdInstance::AdClosed() {
    if (auto u = unit()) u->AdClosed();
    // Releases the block made in AdShown, so a wrapper that reports an ad as shown must also
    // report its closing.
    if (MixerController* mixer = MixerController::instance.get()) mixer->UnblockSoundsForAds();
}

void CustomAdInstance::InvokeKinoaEventDelayed() {
    if (!TemplatesConstants::kinoaVideoLoadedEvent) {
        engine::Log::info("Ads", "the live-ops video loaded; nobody waits for it");
        return;
    }
    TemplatesConstants::kinoaVideoLoadedEvent->raise();
}

void CustomAdInstance::HandleLoadAndOpenFlags(bool& loaded, bool& failed, bool& opened, bool video) {
    if (loaded) {
        // Each flag is cleared before its handler runs, so one raised again inside the handler
        // survives until the next frame.
        loaded = false;
        if (video) AdLoadedVideo();
        else AdLoaded();
    }
    if (failed) {
        failed = false;
        AdFailedToLoad();
    }
    if (opened) {
        opened = false;
        AdShown();
    }
}

engine::Routine CustomAdInstance::ReloadAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // The unit is locked after the wait, as it may have gone meanwhile; Load is virtual, so the
    // wrapper's own version runs.
    if (auto u = unit()) Load(u);
}

void CustomAdInstance::HandlePaidFlag(bool& paid, const std::optional<platform::AdPaidValue>& value,
                                      AdRevenueReport::GameAdType type, const std::string& fallbackName, bool rewarded,
                                      bool rollUp) {
    if (!paid) return;
    // Cleared even without a unit or a value: such a payment is dropped, not tried again every
    // frame.
    paid = false;
    if (auto u = unit(); u && value) AdRevenueReport::FromUnit(*u, type, fallbackName, rewarded, rollUp, *value);
}

} // namespace game
