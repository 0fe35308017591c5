#pragma once
// The banner wrapper. A load asks for a new banner view in the next update
// (none while a banner is on screen or ads are removed); the view stays
// hidden until Show puts it on screen, counts it and places the close button
// 0.5 s later. The banner's full-screen content opening and closing are its
// shown and closed reports (sounds muted, show recorded); after the content
// closes the banner hides and a new one is requested 3 s later.

#include "game/ads/CustomAdInstance.h"

#include "engine/core/Routine.h"

#include <optional>

namespace game {

class CustomAdMobBannerInstance : public CustomAdInstance {
public:
    int counter = 0; // banner views requested
    bool onAdLoadedBool = false;
    bool onAdFailedToLoadBool = false;
    bool onAdOpenedBool = false;
    bool onAdClosedBool = false;
    bool onAdLeavingApplicationBool = false;
    bool onPaidBool = false;
    bool loadAd = false;
    std::optional<platform::AdPaidValue> tempAdValueEventArgs;

    void Load(const std::shared_ptr<AdUnitId>& unit) override;
    void Show() override;
    void Hide() override;
    void update() override;

    // The network's reports of the banner's full-screen content.
    void ContentOpened() { onAdOpenedBool = true; }
    void ContentClosed();

    bool HasView() const { return hasView_; }

private:
    void Request();
    void PlaceButton();
    engine::Routine PlaceButtonAfter(float seconds);
    engine::Routine RequestAfter(float seconds);

    bool hasView_ = false;
};

} // namespace game
