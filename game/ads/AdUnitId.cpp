/*
 * Connects an ad unit's settings to the wrapper component that does the network work for its
 * format. InitializeAd must run first: it creates the wrapper, and without one the load, show and
 * hide calls return without effect. A show request stores the placement it came from, and the
 * wrapper's later reports use that placement to record the show and name the location. Rewards and
 * video loads are passed on to AdsManager, and the JSON functions read and write the settings.
 */
#include "game/ads/AdUnitId.h"
#include "engine/core/JsonText.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/ads/AdJson.h"
#include "game/ads/AdsStatics.h"
#include "game/ads/AdAnalytics.h"
#include "game/ads/AdPlacementSettings.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CustomAdMobAppOpenInstance.h"
#include "game/ads/CustomAdMobBannerInstance.h"
#include "game/ads/CustomAdMobInterstitialInstance.h"
#include "game/ads/CustomAdMobNativeInstance.h"
#include "game/ads/CustomAdMobRewardedInstance.h"
#include "game/ads/CustomAdMobRewardedInterstitialInstance.h"

namespace game {

namespace {

constexpr const char* kTag = "AdUnitId";
using ad_json::readEnum;
using ad_json::readField;



} // namespace

std::string AdUnitId::AdTypeName() const { return engine::enumName(adType); }

// Puts the wrapper on a new world object of its own. A disabled unit, or a missing world, leaves
// customAdInstance unset, so the unit stays inert.
void AdUnitId::InitializeAd() {
    if (!isEnabled) {
        engine::Log::info(kTag, "ad unit inactive: " + uniqueId);
        return;
    }
    // The replacement overwrites the stored id, so ToJson and the revenue reports also carry the
    // test id from here on.
    if (AdsConstants::isTestAds) adUnitIdAndroid = testAds;
    isReady = false;
    engine::World* world = engine::World::current();
    if (!world) {
        engine::Log::error(kTag, "no world for the wrapper of " + uniqueId);
        return;
    }
    engine::GameObject* holder = world->createObject("adInstanceObject" + AdTypeName());
    adInstanceObject = holder;
    CustomAdInstance* wrapper = nullptr;
    switch (adType) {
    case AdType::Interstitial: wrapper = holder->addComponent<CustomAdMobInterstitialInstance>(); break;
    case AdType::NativeInterstitial:
    case AdType::NativeBanner: wrapper = holder->addComponent<CustomAdMobNativeInstance>(); break;
    case AdType::RewardedInterstitial: wrapper = holder->addComponent<CustomAdMobRewardedInterstitialInstance>(); break;
    case AdType::RewardedVideo: wrapper = holder->addComponent<CustomAdMobRewardedInstance>(); break;
    case AdType::Banner: wrapper = holder->addComponent<CustomAdMobBannerInstance>(); break;
    case AdType::AppOpen: wrapper = holder->addComponent<CustomAdMobAppOpenInstance>(); break;
    // This type has no wrapper. Its holder object is still created, but loading, showing and
    // hiding do nothing.
    case AdType::InGameAdd: break;
    default: engine::Log::error(kTag, "unknown ad type " + std::to_string(static_cast<int>(adType)) + " of " + uniqueId);
    }
    // The wrapper gets a weak pointer, so it does not keep the unit alive. The unit must be owned
    // by a shared_ptr, otherwise this pointer is empty and shared_from_this in LoadAd throws.
    if (wrapper) wrapper->adUnit = weak_from_this();
    customAdInstance = wrapper;
}

// With isDefaultLocation set, a loaded ad and a live wrapper are both required. Otherwise being
// enabled is enough, and isReady is not looked at.
bool AdUnitId::HasAdReady() const {
    if (AdsConstants::isDefaultLocation) return isEnabled && isReady && customAdInstance.get();
    return isEnabled;
}

void AdUnitId::LoadAd() {
    CustomAdInstance* wrapper = customAdInstance.get();
    if (!wrapper || !isEnabled) return;
    // Counted after the checks, so a unit that cannot load adds no request to the statistics.
    AdAnalytics::ForAds("ads_request", AdTypeName(), remoteConfigId);
    wrapper->Load(shared_from_this());
}

void AdUnitId::ShowAd(const std::shared_ptr<AdPlacementSettings>& placement) {
    CustomAdInstance* wrapper = customAdInstance.get();
    if (!wrapper || !isEnabled) return;
    // Stored before Show, because the wrapper's reports, such as AdClosed, read it back. It is
    // replaced even when the placement is null or disabled and no show follows.
    currentPlacementSettings = placement;
    if (placement && placement->isEnabled) wrapper->Show();
}

void AdUnitId::HideAd() {
    if (CustomAdInstance* wrapper = customAdInstance.get(); wrapper && isEnabled) wrapper->Hide();
}

// Exactly one provider fits each region setting. The others, such as Anzu, never pass, and
// AdsManager disables their units at start.
bool AdUnitId::CanInitialize() const {
    return adProvider == (AdsConstants::isDefaultLocation ? AdProvider::AdMob : AdProvider::Russian);
}

// Start is also a real location, so callers that must tell it from a missing placement ask
// HasCurrentPlacement.
AdLocation AdUnitId::CurrentLocation() const {
    const std::shared_ptr<AdPlacementSettings> placement = currentPlacementSettings.lock();
    return placement ? placement->location : AdLocation::Start;
}

void AdUnitId::AdLoaded() { AdAnalytics::ForAds("ads_load", AdTypeName(), remoteConfigId); }

void AdUnitId::AdLoadedVideo() {
    // The manager may start a waiting video inside this call, so the load event can be sent after
    // the show has begun.
    if (AdsManager* manager = AdsManager::instance.get()) manager->AdLoadedVideo();
    AdAnalytics::ForAds("ads_load", AdTypeName(), remoteConfigId);
}

void AdUnitId::AdFailedToLoad() { AdAnalytics::ForAds("ads_error", AdTypeName(), remoteConfigId); }

// Clearing isReady marks the loaded ad as used, so the unit counts as free for the next load. The
// show time is not recorded here but in AdClosed.
void AdUnitId::AdShown() {
    isReady = false;
    AdAnalytics::ForAds("ads_imps", AdTypeName(), remoteConfigId);
}

// The show counts towards the placement's limits when the ad closes. If the placement has been
// destroyed meanwhile, nothing is recorded.
void AdUnitId::AdClosed() {
    if (const std::shared_ptr<AdPlacementSettings> placement = currentPlacementSettings.lock()) placement->DidShowAd();
}

void AdUnitId::AdRewarded() {
    if (AdsManager* manager = AdsManager::instance.get()) manager->RewardVideoWatched();
    // The manager is told for every unit type, but the watched event is sent for rewarded videos
    // alone.
    if (adType == AdType::RewardedVideo) AdAnalytics::RewardWatched(remoteConfigId);
}

void AdUnitId::AdRewardedInterstitial() {
    if (AdsManager* manager = AdsManager::instance.get()) manager->RewardedInterstitialWatched();
}

void AdUnitId::DidNotFinishVideo() { engine::Log::info(kTag, "rewarded video not finished: " + uniqueId); }

engine::Json AdUnitId::ToJson() const {
    return engine::Json{{"remoteConfigId", remoteConfigId},
                        {"uniqueId", uniqueId},
                        {"isEnabled", isEnabled},
                        {"isReady", isReady},
                        {"isNative", isNative},
                        {"adProvider", static_cast<int>(adProvider)},
                        {"adType", static_cast<int>(adType)},
                        {"adUnitIdAndroid", adUnitIdAndroid},
                        {"adUnitIdIos", adUnitIdIos},
                        {"bannerPosition", bannerPosition},
                        {"testAds", testAds}};
}

std::string AdUnitId::GetJson() const { return ToJson().dump(); }

// The text is parsed in full before a field is touched, so an unreadable document leaves the unit
// as it was.
void AdUnitId::LoadFromJson(const std::string& text) {
    engine::Log::info(kTag, "Loading to :" + remoteConfigId + " json = " + text);
    engine::JsonText::Result<engine::Json> read = engine::JsonText::readObject(text, "the remote document of " + remoteConfigId);
    if (!read.json) {
        engine::Log::warning(kTag, read.error + "; kept");
        return;
    }
    const engine::Json& document = *read.json;
    ApplyJson(document);
}

// Uses the same keys as ToJson, so a written document can be read back. The wrapper is chosen by
// the type InitializeAd saw; a different adType arriving later does not replace it.
void AdUnitId::ApplyJson(const engine::Json& document) {
    readField(document, "remoteConfigId", remoteConfigId);
    readField(document, "uniqueId", uniqueId);
    readField(document, "isEnabled", isEnabled);
    readField(document, "isReady", isReady);
    readField(document, "isNative", isNative);
    readEnum(document, "adProvider", adProvider);
    readEnum(document, "adType", adType);
    readField(document, "adUnitIdAndroid", adUnitIdAndroid);
    readField(document, "adUnitIdIos", adUnitIdIos);
    readField(document, "bannerPosition", bannerPosition);
    readField(document, "testAds", testAds);
}

} // namespace game
