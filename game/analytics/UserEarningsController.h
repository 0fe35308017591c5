#pragma once
// The player's lifetime earnings in US dollars, total and from ads, as they
// are attached to level reports; both start at 0.

#include "game/analytics/AnalyticsStatics.h"

namespace game {

class UserEarningsController {
public:
    static inline float& totalEarningsUsd = analyticsStatics.totalEarningsUsd;
    static inline float& adEarningsUsd = analyticsStatics.adEarningsUsd;
    // Raised by the ads for every paid impression (isAd true).
    static inline engine::Event<float, bool>& addNewUserEarningsEvent = analyticsStatics.addNewUserEarningsEvent;

    static float getUserTotalEarningsInUsDollarsForLevelComplete(int levelIndex);
    static float getUserAdsEarningsInUsDollarsForLevelComplete(int levelIndex);
};

} // namespace game
