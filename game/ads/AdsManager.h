#pragma once
// The ads manager as the level runtime and the room ask for it: whether ads
// were started and whether the game-screen banner is wanted. It shows no
// advert, so no banner is ever on screen.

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
    bool IsBannerShownOnScreen() const { return false; }
    void ShowBannerGameScreen() { gameScreenBannerWanted = true; }
    void HideBannerGameScreen() { gameScreenBannerWanted = false; }
};

} // namespace game
