#pragma once
// The rewarded-interstitial wrapper: it acts in the network's callbacks at
// once (no flags). Its reward grants nothing; it reports no revenue and
// does not load again after a close.

#include "game/ads/CustomAdInstance.h"

namespace game {

class CustomAdMobRewardedInterstitialInstance : public CustomAdInstance {
public:
    bool hasAd = false;

    void Load(const std::shared_ptr<AdUnitId>& unit) override;
    void Show() override;
};

} // namespace game
