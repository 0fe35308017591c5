#pragma once
// Rolls the revenue of single ad impressions up into one analytics event
// ("Total_Ads_Revenue_" + the threshold in cents, at least three digits)
// each time the sum kept in the settings reaches the threshold. The whole
// sum goes out and the cache empties; without an analytics hub the sum
// stays cached for a later impression. Static use only, main thread.

#include <cstdint>
#include <string>

namespace game {

class TaiChiController {
public:
    static constexpr const char* kCacheKey = "TaichiTroasCache";
    static constexpr const char* kThresholdKey = "TaichiTroasThresholdCents";

    static int ThresholdCents();
    static void SetThresholdCents(int cents);
    static float TaichiTroasCache();
    static void SetTaichiTroasCache(float usd);
    static double ThresholdUsd();
    static std::string RollupEventName();

    // The backend's value of "ua_ads_revenue_treshold"; 0 or less, or the
    // current threshold, changes nothing.
    static void SetRemoteThresholdCents(std::int64_t cents);
    // One paid impression in US dollars; 0 or less does nothing.
    static void AccumulateRevenue(double usd);
};

} // namespace game
