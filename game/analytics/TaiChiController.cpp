/*
 * Adds each impression's revenue to a sum held in the settings and, once it reaches the threshold,
 * hands the whole sum to the hub. Sum and threshold are read from the settings on every call, so
 * no copy is held here.
 */
#include "game/analytics/TaiChiController.h"

#include "engine/services/SettingsStore.h"
#include "game/analytics/EventLoggingController.h"
#include "game/EngineAccess.h"

#include <cstdio>

namespace game {

int TaiChiController::ThresholdCents() { return settingsStore().getInt(kThresholdKey, 1); }

void TaiChiController::SetThresholdCents(int cents) {
    settingsStore().setInt(kThresholdKey, cents);
    settingsStore().save();
}

float TaiChiController::TaichiTroasCache() { return settingsStore().getFloat(kCacheKey, 0.0f); }

void TaiChiController::SetTaichiTroasCache(float usd) {
    settingsStore().setFloat(kCacheKey, usd);
    settingsStore().save();
}

double TaiChiController::ThresholdUsd() { return ThresholdCents() / 100.0; }

std::string TaiChiController::RollupEventName() {
    char digits[16];
    // Pads to three digits: 5 gives "005", while 1000 stays "1000".
    std::snprintf(digits, sizeof digits, "%03d", ThresholdCents());
    return std::string("Total_Ads_Revenue_") + digits;
}

void TaiChiController::SetRemoteThresholdCents(std::int64_t cents) {
    if (cents <= 0 || cents == ThresholdCents()) return;
    SetThresholdCents(static_cast<int>(cents));
}

void TaiChiController::AccumulateRevenue(double usd) {
    if (usd <= 0) return;
    const double accumulated = static_cast<double>(TaichiTroasCache()) + usd;
    float kept = static_cast<float>(accumulated);
    if (accumulated >= ThresholdUsd()) {
        if (EventLoggingController* hub = EventLoggingController::instance.get()) {
            // No remainder is carried over: with a threshold of 0.01, a cached 0.006 plus 0.005
            // sends 0.011 and stores 0.
            hub->LogTotalAdsRevenue(accumulated, RollupEventName());
            kept = 0;
        }
    }
    SetTaichiTroasCache(kept);
}

} // namespace game
