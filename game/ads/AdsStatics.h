#pragma once
// The ads subsystem's process-wide values: every mutable static of its classes is a
// field here, which the classes name through static references (`Class::name`), and its
// switches in `Constants` (through AdsConstants). Main thread only; resetGameState puts
// each back to the value written here.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/GameState.h"

namespace game {

class AdsManager;
class AdsPreloadingController;
class BannerXButtonInAppManager;
class RemoveBannerForXController;

struct AdsStatics {
    bool isTestAds = false;
    bool testHuaweiAds = false;
    bool testDeviceForAds = false;
    float adsLoadingWaitTime = 5.0f;
    bool cacheVideoAds = true;
    int ads_interstitial_starting_level = 2;
    int rewardedToInterstitialDelay = 60;
    bool isInterstitialTemporarilyDisabled = false;
    float adsAppOpenBreakTime = 120.0f;
    bool isDefaultLocation = true;
    bool isUserInTier1Country = false;
    bool show_backup_dialog_only_on_level_done = false;
    engine::Handle<AdsManager> adsManager;
    engine::Handle<AdsPreloadingController> adsPreloadingController;
    engine::Handle<BannerXButtonInAppManager> bannerXButtonInAppManager;
    engine::Handle<RemoveBannerForXController> removeBannerForXController;
    int bannerCount = 0;          // banners on screen
    float timeOfAdStarted = 0;    // real seconds since start of the last preloaded full-screen ad
    bool interstitialPauseRuns = false;
    engine::Event<> newSPOfferVideoLoadedEvent; // a special-offer video loaded or failed to

    bool operator==(const AdsStatics&) const = default;
};

inline StateOwner<AdsStatics> adsStatics{"ads"};

// The ads switches under the names `Constants` gives them
// (Constants derives from this).
struct AdsConstants {
    static inline bool& isTestAds = adsStatics.isTestAds;
    static inline bool& testHuaweiAds = adsStatics.testHuaweiAds;
    static inline bool& testDeviceForAds = adsStatics.testDeviceForAds;
    static inline float& adsLoadingWaitTime = adsStatics.adsLoadingWaitTime;
    static inline bool& cacheVideoAds = adsStatics.cacheVideoAds;
    static inline int& ads_interstitial_starting_level = adsStatics.ads_interstitial_starting_level;
    static inline int& rewardedToInterstitialDelay = adsStatics.rewardedToInterstitialDelay;
    static inline bool& isInterstitialTemporarilyDisabled = adsStatics.isInterstitialTemporarilyDisabled;
    static inline float& adsAppOpenBreakTime = adsStatics.adsAppOpenBreakTime;
    static inline bool& isDefaultLocation = adsStatics.isDefaultLocation;
    static inline bool& isUserInTier1Country = adsStatics.isUserInTier1Country;
    static inline bool& show_backup_dialog_only_on_level_done = adsStatics.show_backup_dialog_only_on_level_done;
    static inline engine::Event<>& newSPOfferVideoLoadedEvent = adsStatics.newSPOfferVideoLoadedEvent;
};

} // namespace game
