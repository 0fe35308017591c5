#pragma once
// One ad unit of one format: it owns the wrapper object that talks to the
// ads network (created once by InitializeAd), knows whether an ad is loaded,
// forwards load, show and hide to the wrapper and turns the wrapper's
// reports into analytics events, show records and rewards. Units are shared
// by the placements that name them; main thread only.

#include "game/ads/AdLocation.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace game {

class AdPlacementSettings;
class CustomAdInstance;

class AdUnitId : public std::enable_shared_from_this<AdUnitId> {
public:
    enum class AdProvider { AdMob = 0, Anzu = 1, Adverty = 2, AdInMo = 3, AdMix = 4, Russian = 5 };
    enum class AdType {
        Interstitial = 0,
        NativeInterstitial = 1,
        RewardedInterstitial = 2,
        RewardedVideo = 3,
        Banner = 4,
        NativeBanner = 5,
        AppOpen = 6,
        InGameAdd = 7,
    };

    std::string remoteConfigId;
    std::string uniqueId;
    bool isEnabled = true;
    bool isReady = false;
    bool isNative = false;
    AdProvider adProvider = AdProvider::AdMob;
    AdType adType = AdType::Interstitial;
    std::string adUnitIdAndroid;
    std::string adUnitIdIos;
    int bannerPosition = 1; // bottom
    std::string testAds;
    engine::Handle<CustomAdInstance> customAdInstance;
    engine::Handle<engine::GameObject> adInstanceObject;
    std::weak_ptr<AdPlacementSettings> currentPlacementSettings;

    virtual ~AdUnitId() = default;

    virtual void InitializeAd();
    virtual bool HasAdReady() const;
    virtual void LoadAd();
    virtual void ShowAd(const std::shared_ptr<AdPlacementSettings>& placement);
    virtual void HideAd();

    bool CanInitialize() const;
    // The location of the placement of the last show request; Start without one.
    AdLocation CurrentLocation() const;
    bool HasCurrentPlacement() const { return !currentPlacementSettings.expired(); }
    std::string AdTypeName() const;

    // Reports of the wrapper.
    void AdLoaded();
    void AdLoadedVideo();
    void AdFailedToLoad();
    void AdShown();
    void AdClosed();
    void AdRewarded();
    void AdRewardedInterstitial();
    void DidNotFinishVideo();

    engine::Json ToJson() const;
    std::string GetJson() const;
    // Fields present in the document overwrite; the others keep their values.
    void LoadFromJson(const std::string& text);
    void ApplyJson(const engine::Json& document);
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::AdUnitId::AdType, Interstitial, NativeInterstitial, RewardedInterstitial, RewardedVideo,
                     Banner, NativeBanner, AppOpen, InGameAdd);
