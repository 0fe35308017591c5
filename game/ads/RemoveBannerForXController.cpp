/*
 * Starts, stores and checks a timed period without banners, and decides whether the offer for it
 * can be made. RemoveBanner writes the period to the settings store and the check reads the end
 * back from there, so a running period survives a restart. The offer needs gameplay alone on
 * screen, no running period, an enabled item and a ready video.
 */
#include "game/ads/RemoveBannerForXController.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/services/SettingsStore.h"
#include "game/EngineAccess.h"
#include "game/ads/AdsManager.h"
#include "game/ui/DialogIDs.h"
#include "game/ui/UIManager.h"

#include <string>

namespace game {

namespace {

std::int64_t unixNow() { return engine::Time::utcNow().toUnixSeconds(); }

} // namespace

void RemoveBannerForXController::onDestroy() {
    // Clears the shared handle only while it still points here, so a newer controller that has
    // taken it over stays registered.
    if (instance.get() == this) instance = {};
}

// The value is split as unsigned bits, so negative numbers survive too. For example, 4294967301 is
// stored as low 5 and high 1.
void RemoveBannerForXController::StoreLong(const char* key, std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    engine::SettingsStore& store = settingsStore();
    store.setInt(std::string(key) + "_lowBits", static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
    store.setInt(std::string(key) + "_highBits", static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32)));
}

// Each half goes through uint32 before widening, or a negative low half would spread its sign over
// the high bits. A low half of 3000000000 is stored as -1294967296 and comes back intact. Missing
// keys read as 0.
std::int64_t RemoveBannerForXController::ReadLong(const char* key) {
    const engine::SettingsStore& store = settingsStore();
    const auto low = static_cast<std::uint32_t>(store.getInt(std::string(key) + "_lowBits", 0));
    const auto high = static_cast<std::uint32_t>(store.getInt(std::string(key) + "_highBits", 0));
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

bool RemoveBannerForXController::ShouldShowOffer() const {
    if (!UIManager::GameplayOnlyActive()) return false;
    const bool active = IsRemoveBannerActive(), enabled = IsOfferEnabled(), video = IsVideoAvailable();
    engine::Log::info("RemoveBannerForX", std::string("period ") + (active ? "runs" : "off") + ", offer " +
                                              (enabled ? "on" : "off") + ", video " + (video ? "ready" : "none"));
    return !active && enabled && video;
}

void RemoveBannerForXController::ActivateRemoveBannerForXOffer() {
    if (UIManager::instance.get()) UIManager::Show(DialogIDs::OfferRemoveBanner);
}

// Counts from now, so a call during a running period replaces its end instead of adding to it.
// Without an offer item nothing changes.
void RemoveBannerForXController::RemoveBanner() {
    if (!removeAdsForXItem) return;
    timeStart = unixNow();
    // The hours may be fractional: 1.5 hours give 5400 seconds. The cast drops any part of a
    // second.
    timeEnd = timeStart + static_cast<std::int64_t>(static_cast<double>(removeAdsForXItem->durationOfTurnOff) * 3600.0);
    StoreLong(kStartKey, timeStart);
    StoreLong(kEndKey, timeEnd);
    settingsStore().save();
}

bool RemoveBannerForXController::IsRemoveBannerActive() const {
    const std::int64_t end = GetEndTime();
    // An end of 0 means that no period was stored. The second of the end itself still counts as
    // running.
    return end != 0 && unixNow() <= end;
}

// A missing item counts as enabled, although RemoveBanner does nothing until the item is set.
bool RemoveBannerForXController::IsOfferEnabled() const { return !removeAdsForXItem || removeAdsForXItem->enabled; }

bool RemoveBannerForXController::IsVideoAvailable() const {
    const AdsManager* ads = AdsManager::instance.get();
    return ads && ads->IsRewardedVideoReady(AdLocation::RemoveAdsForXHours);
}

std::int64_t RemoveBannerForXController::GetEndTime() const { return ReadLong(kEndKey); }

} // namespace game
