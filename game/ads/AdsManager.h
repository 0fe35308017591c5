#pragma once
// The ads manager as the level runtime and the room ask for it: it starts
// the ads service once, shows and hides the game-screen banner through it,
// and answers whether a banner is on screen. Rewarded videos and
// interstitials are asked for by placement; a rewarded video whose reward was
// earned raises `rewardedVideoWatched` with its placement (the reward
// dispatch). There is no rewarded-interstitial format: it is never ready.

#include "game/ads/AdsStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <string>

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

    engine::Event<std::string> rewardedVideoWatched;
    int levelsDone = 0; // levels finished in this run, for interstitial pacing

    void RequestVideo(const std::string& placement);
    void LoadInterstitial(const std::string& placement);
    void LevelDone() { ++levelsDone; }
    bool IsRewardedVideoReady(const std::string& placement) const;
    void PlayVideoForItem(const std::string& placement);
    bool IsRewardedInterstitialReady(const std::string& placement) const;
    void ShowRewardedInterstitial(const std::string& placement);
    void ShowInterstitial(const std::string& placement);
};

} // namespace game
