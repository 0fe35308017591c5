#pragma once
// The preloaded path: rewarded videos, interstitials and the app-open ad of
// the preloaded locations come from the network's preload pools, one pool
// per placement id, started once the network is up, the configs are read
// and the player has reached the config's starting level. It decides by the
// placement's caps whether an ad may show, shows it from the pool, waits
// for a rewarded one with the loader up (failing visibly after the wait
// time), records each show and shows the app-open ad on a return after a
// long enough break. `Instance` is the first one woken; later copies destroy
// themselves.

#include "game/ads/AdFormatPreloadConfig.h"
#include "game/ads/AdsStatics.h"
#include "game/ads/PreloadPlacementMap.h"
#include "game/economy/PurchasableItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "platform/ads/Ads.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace game {

class AdPlacementSettings;

class AdsPreloadingController : public engine::Behaviour {
public:
    using Format = PreloadPlacementMap::Format;

    static inline engine::Handle<AdsPreloadingController>& Instance = adsStatics.adsPreloadingController;
    static inline float& timeOfAdStarted = adsStatics.timeOfAdStarted;

    std::shared_ptr<AdFormatPreloadConfig> rewardedConfig = std::make_shared<AdFormatPreloadConfig>();
    std::shared_ptr<AdFormatPreloadConfig> interstitialConfig = std::make_shared<AdFormatPreloadConfig>();
    std::shared_ptr<AdFormatPreloadConfig> appOpenConfig = std::make_shared<AdFormatPreloadConfig>();
    engine::Event<> OnAvailabilityChanged;

    bool _sdkReady = false;
    bool _configsLoaded = false;
    std::set<Format> _preloadStarted;
    float _appPauseStartTime = -1;
    bool _fullscreenAdPresenting = false;

    void awake() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    void LoadConfigs(const std::string& rewarded, const std::string& interstitial, const std::string& appOpen);
    void OnSdkInitialized();
    void LevelDone();
    bool CanShowAd(AdLocation location) const;
    bool IsAdLoaded(AdLocation location) const;
    void TryToLoadAndShowAd(AdLocation location, std::optional<PurchasableItem> item = std::nullopt);
    void ShowAd(AdLocation location, std::optional<PurchasableItem> item);
    void NotifyLoadFailed(AdLocation location);
    AdFormatPreloadConfig* GetConfigForFormat(Format format) const;
    std::shared_ptr<AdPlacementSettings> GetAdPlacementSettings(AdLocation location) const;

private:
    void StartPools();
    void StartFormat(Format format);
    void AvailabilityChanged();
    engine::Routine WaitForRewarded(AdLocation location, std::optional<PurchasableItem> item);
    // Shows one pooled ad of the id; false when none could show.
    bool ShowPooled(Format format, AdLocation location, const std::string& id);
    void ShowRewarded(AdLocation location, const std::optional<PurchasableItem>& item, const std::string& id,
                      AdPreloadPlacement& record);
    void ShowInterstitial(AdLocation location, const std::string& id, AdPreloadPlacement& record);
    void ShowAppOpen(AdLocation location, const std::string& id, AdPreloadPlacement& record);
    void Closed(AdLocation location);
    void Record(AdPreloadPlacement& record);
};

} // namespace game
