#pragma once
// The ads manager as the level runtime and the room ask for it: it starts
// the ads service once, shows and hides the game-screen banner through it,
// and answers whether a banner is on screen.

#include "game/ads/AdsStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class AdsManager : public engine::Behaviour {
public:
    static inline engine::Handle<AdsManager>& instance = adsStatics.adsManager;

    bool adsInitialized = false;
    bool gameScreenBannerWanted = false;

    void awake() override;

    void InitializeAds();
    bool IsBannerShownOnScreen() const;
    void ShowBannerGameScreen();
    void HideBannerGameScreen();
    // The game-screen banner is fetched ahead of showing; counted.
    void LoadBanner() { ++bannerLoads; }

    int bannerLoads = 0;
};

} // namespace game
