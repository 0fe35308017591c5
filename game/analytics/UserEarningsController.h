#pragma once
// The player's lifetime earnings in US dollars, total and from ads, as they
// are attached to level reports; both stay 0 until something adds to them.

namespace game {

class UserEarningsController {
public:
    static inline float totalEarningsUsd = 0;
    static inline float adEarningsUsd = 0;

    static float getUserTotalEarningsInUsDollarsForLevelComplete(int levelIndex);
    static float getUserAdsEarningsInUsDollarsForLevelComplete(int levelIndex);
};

} // namespace game
