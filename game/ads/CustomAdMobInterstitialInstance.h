#pragma once
// The interstitial wrapper: the network's callbacks only set flags, which
// the per-frame update handles in a fixed order (loaded, load failed,
// opened, closed, paid). A closed interstitial is requested again 1 s later.

#include "game/ads/CustomAdInstance.h"

#include "engine/core/Routine.h"

#include <optional>

namespace game {

class CustomAdMobInterstitialInstance : public CustomAdInstance {
public:
    bool onAdLoadedBool = false;
    bool onAdFailedToLoadBool = false;
    bool onAdOpenedBool = false;
    bool onAdClosedBool = false;
    bool onAdLeavingApplicationBool = false;
    bool onPaidBool = false;
    std::optional<platform::AdPaidValue> tempAdValueEventArgs;

    void Load(const std::shared_ptr<AdUnitId>& unit) override;
    void Show() override;
    void update() override;

private:
    void Request();
};

} // namespace game
