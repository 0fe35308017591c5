#pragma once
// Fans one paid ad out to the revenue sinks: lifetime earnings, the
// attribution service, the two analytics events, the ad-audience service and
// the revenue roll-up. A unit's wrapper reports on the placement path, the
// preloading controller on the preloaded path; the two send slightly
// different sets (see each operation). A value in another currency than US
// dollars is converted first, or dropped with a log line when no rate is known.

#include "game/ads/AdLocation.h"
#include "platform/ads/Ads.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class AdUnitId;

class AdRevenueReport {
public:
    // The ad type the attribution service is told.
    enum class GameAdType { None = 0, Interstitial = 1, RegularBanner = 2, RewardedVideo = 3, AppOpenAd = 4, AdaptiveBanner = 5 };

    // Earnings, attribution one frame later, paid impression, audience event,
    // and the roll-up when `rollUp`. `fallbackName` names the audience event
    // when the unit has no placement.
    static void FromUnit(const AdUnitId& unit, GameAdType type, const std::string& fallbackName, bool rewarded,
                         bool rollUp, const platform::AdPaidValue& paid);
    // Attribution at once, paid impression and impression revenue, audience
    // event, roll-up; no earnings event.
    static void FromPreload(const std::string& formatWord, const std::string& unitId, const std::string& placementId,
                            AdLocation location, bool rewarded, const platform::AdPaidValue& paid);

    static std::optional<double> UsdOf(const platform::AdPaidValue& paid);
    static std::string PrecisionName(int precision);
    static std::string PrecisionText(int precision);
    // Real seconds since the last preloaded full-screen ad started, rounded half to even.
    static std::int64_t WatchSeconds();
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::AdRevenueReport::GameAdType, None, Interstitial, RegularBanner, RewardedVideo, AppOpenAd,
                     AdaptiveBanner);
