/*
 * Turns one payment report into calls on several revenue sinks, by one path for ads shown through
 * a unit and another for preloaded ads. Both paths first bring the amount to US dollars and stop
 * there, before any sink is told, when that fails. Dollars go to attribution, the audience event
 * and the roll-up, while the Firebase event gets the raw micros with the original currency. The
 * attribution and event controllers are looked up at each report, and a missing one is skipped
 * without stopping the other sinks.
 */
#include "game/ads/AdRevenueReport.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/util/Rounding.h"
#include "game/ads/AdUnitId.h"
#include "game/ads/AdsStatics.h"
#include "game/analytics/CurrencyConversationHelper.h"
#include "game/analytics/EventLoggingController.h"
#include "game/analytics/TaiChiController.h"
#include "game/analytics/UserEarningsController.h"
#include "game/startup/AttributionController.h"
#include "platform/Services.h"
#include "platform/core/MainThread.h"

namespace game {

namespace {

constexpr const char* kTag = "AdRevenue";

// Builds the audience event for both paths. The watch time is read here, so it runs from the
// stored ad start to the payment report, not to the closing of the ad.
void audience(const std::string& unitId, const std::string& name, const std::string& source, bool rewarded, double usd,
              const std::string& currency) {
    platform::AudienceAdEvent event;
    event.unitId = unitId;
    event.name = name;
    event.source = source;
    event.watchSeconds = AdRevenueReport::WatchSeconds();
    event.rewarded = rewarded;
    event.network = "Google";
    event.channel = AttributionController::campaignName;
    event.usd = usd;
    event.currency = currency;
    platform::services().ads->logAudienceAdEvent(event);
}

} // namespace

// An empty currency counts as US dollars. That amount passes through float, so the double returned
// has float precision: 12,500 micros give about 0.0125. An empty result means no rate was found,
// and both callers then report nothing.
std::optional<double> AdRevenueReport::UsdOf(const platform::AdPaidValue& paid) {
    if (paid.currency.empty() || paid.currency == CurrencyConversationHelper::kUsd)
        return static_cast<double>(static_cast<float>(static_cast<double>(paid.micros) / 1e6));
    const std::optional<double> usd = CurrencyConversationHelper::AdRevenueInUsd(paid.micros, paid.currency);
    if (!usd) engine::Log::warning(kTag, "ad revenue in " + paid.currency + " is not reported: no rate to US dollars");
    return usd;
}

// Spells the number for the Firebase event; PrecisionText spells the same numbers for the
// impression revenue event, so a new precision needs a case in both.
std::string AdRevenueReport::PrecisionName(int precision) {
    switch (precision) {
    case 1: return "Estimated";
    case 2: return "PublisherProvided";
    case 3: return "Precise";
    default: return "Unknown";
    }
}

std::string AdRevenueReport::PrecisionText(int precision) {
    switch (precision) {
    case 1: return "ESTIMATED";
    case 2: return "PUBLISHER_PROVIDED";
    case 3: return "PRECISE";
    default: return "UNKNOWN";
    }
}

// Half to even shows at exact halves: 12.5 seconds give 12, and 13.5 give 14.
std::int64_t AdRevenueReport::WatchSeconds() {
    return static_cast<std::int64_t>(engine::roundHalfEven(engine::Time::realtimeSinceStartup() - adsStatics.timeOfAdStarted));
}

void AdRevenueReport::FromUnit(const AdUnitId& unit, GameAdType type, const std::string& fallbackName, bool rewarded,
                               bool rollUp, const platform::AdPaidValue& paid) {
    const std::optional<double> usd = UsdOf(paid);
    if (!usd) return;
    const float usdFloat = static_cast<float>(*usd);
    UserEarningsController::addNewUserEarningsEvent.raise(usdFloat, true);
    const std::string location = engine::enumName(unit.CurrentLocation());
    const std::string unitId = unit.adUnitIdAndroid;
    if (AttributionController::instance.get()) {
        const std::string typeName = engine::enumName(type);
        // The task runs later, so it captures copies of the strings rather than the unit, and asks
        // for the controller again because it may be gone by then.
        platform::postToMainThread(
            [usd = *usd, unitId, typeName, location] {
                if (AttributionController* attribution = AttributionController::instance.get())
                    attribution->LogAdRevenue(usd, unitId, typeName, location);
            },
            1);
    } else if (type == GameAdType::RegularBanner) {
        engine::Log::error(kTag, "no attribution controller for the banner's revenue");
    }
    const std::string adapter = paid.adapter.empty() ? "unknown" : paid.adapter;
    if (EventLoggingController* log = EventLoggingController::instance.get())
        log->LogEventWithParametersForFirebaseNeededForCampaigns(std::to_string(paid.micros), paid.currency,
                                                                 PrecisionName(paid.precision), unitId, adapter,
                                                                 unit.AdTypeName(), unit.remoteConfigId);
    // CurrentLocation answers Start when the unit has no placement, so the placement is tested
    // here and the fallback name used instead of a misleading Start.
    audience(unitId, unit.HasCurrentPlacement() ? location : fallbackName, adapter, rewarded, *usd, paid.currency);
    if (rollUp) TaiChiController::AccumulateRevenue(*usd);
}

void AdRevenueReport::FromPreload(const std::string& formatWord, const std::string& unitId,
                                  const std::string& placementId, AdLocation location, bool rewarded,
                                  const platform::AdPaidValue& paid) {
    const std::optional<double> usd = UsdOf(paid);
    if (!usd) return;
    engine::Log::info(kTag, "[PRELOAD AD REVENUE] " + formatWord + " ad paid: $" + std::to_string(*usd) +
                                ", Currency: " + paid.currency);
    // A word other than these two counts as an interstitial, so another preloaded format needs its
    // own case here.
    const GameAdType type = formatWord == "RewardedVideo" ? GameAdType::RewardedVideo
                            : formatWord == "AppOpen"     ? GameAdType::AppOpenAd
                                                          : GameAdType::Interstitial;
    const std::string locationName = engine::enumName(location);
    if (AttributionController* attribution = AttributionController::instance.get())
        attribution->LogAdRevenue(*usd, unitId, engine::enumName(type), locationName);
    if (EventLoggingController* log = EventLoggingController::instance.get()) {
        // The format word and placement id fill the arguments that the unit path fills with the
        // unit's type name and remote config id.
        log->LogEventWithParametersForFirebaseNeededForCampaigns(std::to_string(paid.micros), paid.currency,
                                                                 PrecisionName(paid.precision), unitId, paid.adapter,
                                                                 formatWord, placementId);
        log->LogAdImpressionRevenue(static_cast<double>(paid.micros) / 1e6, paid.adapter, formatWord, unitId,
                                    PrecisionText(paid.precision));
    }
    // An empty adapter becomes "unknown" for the audience event alone; the two analytics events
    // above get it as reported.
    audience(unitId, locationName, paid.adapter.empty() ? "unknown" : paid.adapter, rewarded, *usd, paid.currency);
    TaiChiController::AccumulateRevenue(*usd);
}

} // namespace game
