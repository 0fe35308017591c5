#pragma once
// The one entry through which the game asks for adverts, each request
// naming a location. It starts the ads network once (when the player's
// consent allows ads), then sends each request down one of two paths: the
// preloading controller for preloaded locations, or the first suitable
// placement of `adPlacements` (format, location, limits) whose unit's
// wrapper talks to the network. It pauses interstitials after each rewarded
// video, counts finished levels for the level limits, grants each rewarded
// video's reward by the location it was shown for (raising
// `rewardedVideoWatched` with the location's name first; an unknown location
// is logged and grants nothing) and decides when the game-screen banner may
// show. The lists come from the document at `adsConfig`, or a built-in set
// of one unit per format without limits. Callers may name locations by text.

#include "game/ads/AdLocation.h"
#include "game/ads/AdsStatics.h"
#include "game/economy/PurchasableItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/util/DateTime.h"
#include "platform/remoteconfig/RemoteConfig.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class AdPlacementSettings;
class AdUnitId;

class AdsManager : public engine::Behaviour {
public:
    using Location = AdLocation;
    using PlacementPtr = std::shared_ptr<AdPlacementSettings>;

    static inline engine::Handle<AdsManager>& instance = adsStatics.adsManager;
    static constexpr const char* kVideosWatchedKey = "total_videos_watched";

    std::vector<PlacementPtr> adPlacements;
    std::vector<std::shared_ptr<AdUnitId>> adUnits;
    bool initialized = false;
    std::optional<PurchasableItem> tempItem;
    Location currentLocation = Location::Start;
    engine::Event<std::string> rewardedVideoWatched; // the location's name
    std::vector<std::string> disableBannerForLevelsList;
    bool disableBaner = false;
    bool showIfLoaded = false;
    bool currentyCheckingAd = false;
    Location currentGameAdInfoLocation = Location::None;
    std::optional<PurchasableItem> adDataTemp;
    std::string adsConfig; // content address of the lists; empty: the built-in set
    bool gameScreenBannerWanted = false; // the game screen asked for its banner
    int bannerLoads = 0;                 // banner loads the game screen asked for

    void awake() override;
    void start() override;
    void onDestroy() override;

    void InitializeAds();
    void LevelDone();
    engine::DateTime GetNextAvailableTime(Location location) const;
    void ResetSettings();
    // The lists of a document {"units", "placements", "disableBannerForLevels", "preload"}.
    void ApplyConfig(const engine::Json& document);
    // Remote documents by key: every unit's, then every placement's.
    void LoadRemoteDocuments(const std::function<std::string(const std::string&)>& valueOf);
    // After a remote fetch: the unit and placement documents, then the
    // preload configs ("ads_rewarded_v1", "ads_interstitial_v1", "ads_appopen_v1").
    void ReadRemoteConfig(const platform::RemoteConfig& values);
    // No fetch: the preload configs as shipped.
    void RemoteConfigUnavailable();

    // Interstitials.
    void LoadInterstitial(Location location);
    void ShowInterstitial(Location location);
    void ShowInterstitial(const PlacementPtr& placement);
    bool IsInterstitialAvailable(Location location) const;
    void DisableInterstitialTemporarily();

    // Rewarded videos.
    void RequestVideo(Location location);
    bool CanLoadRewardedVideo(Location location) const;
    bool IsRewardedVideoReady(Location location) const;
    void PlayVideoForItem(std::optional<PurchasableItem> item, Location location);
    void TryToLoadAndShowAd(Location location, std::optional<PurchasableItem> item);
    void ShowVideo(const PlacementPtr& placement);
    void AdLoadedVideo();
    void DidFailToLoad();
    void RewardVideoWatched();
    void SetCurrentVideoContext(std::optional<PurchasableItem> item, Location location);
    Location ReturnCurrentLocationForAd() const { return currentLocation; }
    const std::optional<PurchasableItem>& ReturnCurrentPurchasableItemForAd() const { return tempItem; }
    void LoadKinoaVideo();

    // Rewarded interstitials.
    bool IsRewardedInterstitialReady(Location location) const;
    void ShowRewardedInterstitial(Location location);
    void ShowRewardedInterstitial(const PlacementPtr& placement);
    void RewardedInterstitialWatched();

    // App-open ads.
    void RequestAppOpen(Location location);
    bool IsAppOpenAvailable(Location location) const;
    void ShowAppOpen(Location location);
    void ShowAppOpen(const PlacementPtr& placement);

    // Banners.
    void LoadBanner(Location location);
    void LoadBanner(); // the game screen's, counted
    void ShowBanner(Location location);
    void ShowBanner(const PlacementPtr& placement);
    void ShowBannerGameScreen();
    void HideBanner(Location location);
    void HideBanner(const PlacementPtr& placement);
    void HideBannerGameScreen();
    void CheckBanner(bool immediately);
    bool IsBannerShownOnScreen() const;
    bool IsBannerAllowOnLevel() const;
    bool tutorialActive() const;
    void InterstitialClicked() {}

    // The same requests with the location named by text; an unknown name is logged.
    void RequestVideo(const std::string& location);
    void LoadInterstitial(const std::string& location);
    bool IsRewardedVideoReady(const std::string& location) const;
    void PlayVideoForItem(const std::string& location);
    bool IsRewardedInterstitialReady(const std::string& location) const;
    void ShowRewardedInterstitial(const std::string& location);
    void ShowInterstitial(const std::string& location);
    static std::optional<Location> LocationNamed(const std::string& name);

private:
    using Test = bool (AdPlacementSettings::*)() const;
    PlacementPtr FirstSuitable(Location location, Test format) const;
    bool Preloaded(Location location) const;
    bool AdsRemovedFor(Location location) const;
    bool AdsRemovedByPurchase() const;
    void UseBuiltInLists();
    void LoadFirstFreeUnits(Location location, Test format);
    void GrantReward(Location location);
    void DecideBanner();
    engine::Routine LoadConfig();
    engine::Routine AfterSdkStarted();
    engine::Routine OnDemandWait(float seconds);
    engine::Routine InterstitialPause(float seconds);
    engine::Routine BannerCheckAfter(float seconds);
};

} // namespace game
