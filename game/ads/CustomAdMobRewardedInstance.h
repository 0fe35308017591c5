#pragma once
// The rewarded-video wrapper: flags set by the network's callbacks are
// handled per frame in a fixed order (loaded, load failed, opened, failed
// to show, reward, closed, paid), so a reward that arrives with the close
// is counted before it. One second after the close it checks that the
// reward came; 3 s after it requests again while videos are cached.

#include "game/ads/CustomAdInstance.h"

#include "engine/core/Routine.h"

#include <optional>

namespace game {

class CustomAdMobRewardedInstance : public CustomAdInstance {
public:
    bool onAdLoadedBool = false;
    bool onAdFailedToLoadBool = false;
    bool onAdOpeningBool = false;
    bool onAdFailedToShowBool = false;
    bool onUserEarnedRewardBool = false;
    bool onAdClosedBool = false;
    bool onPaidBool = false;
    bool didEarnReward = false;
    std::optional<platform::AdPaidValue> tempAdValueEventArgs;

    void Load(const std::shared_ptr<AdUnitId>& unit) override;
    void Show() override;
    void update() override;

private:
    engine::Routine CheckIfEarnedReward(float seconds);
};

} // namespace game
