#pragma once
// The app-open wrapper: an ad loaded less than 4 hours ago may show once
// (not while another shows); the network's callbacks set flags handled per
// frame (dismissed, failed to present, presented, impression, paid). A
// dismissed or failed ad is dropped and a new one loads at once.

#include "game/ads/CustomAdInstance.h"

#include "engine/util/DateTime.h"

#include <optional>

namespace game {

class CustomAdMobAppOpenInstance : public CustomAdInstance {
public:
    static constexpr double kMaxAgeHours = 4;

    bool hasAd = false;
    bool isShowingAd = false;
    engine::DateTime loadTime; // UTC
    bool onAdOpenedBool = false;
    bool onPaidBool = false;
    bool didDismissFullScreenContent = false;
    bool failedToPresentFullScreenContent = false;
    bool didPresentFullScreenContent = false;
    std::optional<platform::AdPaidValue> tempAdValueEventArgs;

    bool IsAdAvailable() const;
    void Load(const std::shared_ptr<AdUnitId>& unit) override;
    void Show() override;
    void update() override;

private:
    void Request();
};

} // namespace game
