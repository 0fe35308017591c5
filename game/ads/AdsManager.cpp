/*
 * Holds the ad units and placements and answers requests to load, show or hide ads by location.
 * The lists come from a JSON document or a built-in set, remote documents then adjust them, and
 * InitializeAds starts the SDK and gives the units their wrappers. A request goes to the
 * preloading controller when Preloaded says so, and otherwise to the placements in list order.
 * Rewarded videos add shared state: currentLocation names what a finished video pays for, while
 * showIfLoaded and currentyCheckingAd track one on-demand wait that a load or a timer ends.
 */
#include "game/ads/AdsManager.h"

#include "game/ads/CustomAdInstance.h"

#include "engine/content/Catalogue.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/ads/AdAnalytics.h"
#include "game/ads/AdJson.h"
#include "game/ads/AdPlacementSettings.h"
#include "game/ads/AdUnitId.h"
#include "game/ads/AdUnitId_Russian.h"
#include "game/ads/AdsPreloadingController.h"
#include "game/ads/RemoveBannerForXController.h"
#include "game/economy/EconomyManager.h"
#include "game/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/startup/ConsentAnswers.h"
#include "game/startup/MiscellaneousHelper.h"
#include "game/analytics/EventLoggingController.h"
#include "game/ui/LevelDoneDialog.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"
#include "game/wheel/SpinTheWheelDialog.h"
#include "game/startup/GameServicesController.h"
#include "platform/Services.h"

#include "engine/services/SettingsStore.h"
#include "game/startup/notifications/NotificationsManager.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "AdsManager";
constexpr const char* kBannerCheck = "BannerCheck";
constexpr const char* kBattlePassRefused =
    "Ads are removed due to purchase, ads are blocked for battle pass rewarded video";

using Type = AdUnitId::AdType;
using L = AdLocation;

// One id serves as remote config key, unique id and Android unit id, so a remote document stored
// under "banner" can supply the real network id.
std::shared_ptr<AdUnitId> builtInUnit(const std::string& id, Type type) {
    auto unit = std::make_shared<AdUnitId>();
    unit->remoteConfigId = unit->uniqueId = unit->adUnitIdAndroid = id;
    unit->adType = type;
    return unit;
}

// The ids are made from the location, so Start gives "placement_Start". They therefore stay unique
// only with one built-in placement per location.
std::shared_ptr<AdPlacementSettings> placementFor(L location, const std::shared_ptr<AdUnitId>& unit) {
    auto placement = std::make_shared<AdPlacementSettings>();
    placement->location = location;
    placement->uniqueId = placement->remoteConfigId = "placement_" + engine::enumName(location);
    placement->adUnitIds = {unit};
    return placement;
}

void loader(bool shown) {
    if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->UILoaderState(shown);
}

} // namespace

void AdsManager::awake() { instance = this; }

// A named config wins over lists that are already filled; the built-in lists serve when there is
// neither a config nor a list entry.
void AdsManager::start() {
    if (!adsConfig.empty()) startRoutine(LoadConfig(), "LoadConfig");
    else if (adPlacements.empty() && adUnits.empty()) UseBuiltInLists();
}

void AdsManager::onDestroy() {
    // Clears the pointer only if it still refers to this object, so a newer manager that has taken
    // over is not dropped.
    if (instance.get() == this) instance = {};
}

// Builds 14 placements over three units: two share the interstitial, eleven the rewarded video and
// one has the banner. Sharing means a video loaded for one location is ready for the other ten,
// and showing it uses it up for all eleven.
void AdsManager::UseBuiltInLists() {
    const auto interstitial = builtInUnit("interstitial", Type::Interstitial);
    const auto rewarded = builtInUnit("rewarded_video", Type::RewardedVideo);
    const auto banner = builtInUnit("banner", Type::Banner);
    adUnits = {interstitial, rewarded, banner};
    adPlacements.clear();
    for (L location : {L::Start, L::LevelComplete}) adPlacements.push_back(placementFor(location, interstitial));
    for (L location : {L::LevelEnd, L::SpinAgain, L::ShopItemCoins, L::ShopItemHints, L::ShopItemSkips,
                       L::RemoveAdsForXHours, L::NonWatchers, L::BckupRVOffer, L::BattlePass, L::KinoaVideoAd,
                       L::Video_NewSpecialOffer})
        adPlacements.push_back(placementFor(location, rewarded));
    adPlacements.push_back(placementFor(L::GameScreen, banner));
}

engine::Routine AdsManager::LoadConfig() {
    engine::Catalogue* content = catalogue();
    if (!content) {
        engine::Log::error(kTag, "no content to read the ads lists from; the built-in lists serve");
        UseBuiltInLists();
        co_return;
    }
    // The load is asynchronous, so both lists keep their old contents until ApplyConfig runs in a
    // later step.
    auto load = content->loadJson(adsConfig);
    co_await load;
    if (!load.succeeded()) {
        engine::Log::error(kTag, "the ads lists " + adsConfig + " cannot be read (" + load.error() +
                                     "); the built-in lists serve");
        UseBuiltInLists();
        co_return;
    }
    ApplyConfig(*load.result());
    // Released after ApplyConfig has built its own units and placements, because the document is
    // read by reference until then.
    content->release(load);
}

// Replaces both lists. The built-in lists serve only when the document is not an object; an object
// without "units" or "placements" leaves that list empty. Units are read first because placements
// refer to them by uniqueId.
void AdsManager::ApplyConfig(const engine::Json& document) {
    if (!document.is_object()) {
        engine::Log::error(kTag, "the ads lists are not a JSON object; the built-in lists serve");
        UseBuiltInLists();
        return;
    }
    adUnits.clear();
    adPlacements.clear();
    if (const auto units = document.find("units"); units != document.end() && units->is_array())
        for (const engine::Json& entry : *units) {
            if (!entry.is_object()) continue;
            // The flag picks the class but does not set adProvider, which stays AdMob unless the
            // entry gives it. CanInitialize looks at adProvider, so an entry for the other region
            // needs both.
            auto unit = entry.value("russian", false) ? std::make_shared<AdUnitId_Russian>() : std::make_shared<AdUnitId>();
            unit->ApplyJson(entry);
            adUnits.push_back(std::move(unit));
        }
    // With duplicate ids the first unit in the list wins. An unknown id is logged and left out,
    // and the placement is kept with its remaining units.
    const auto unitNamed = [this](const std::string& id) -> std::shared_ptr<AdUnitId> {
        for (const auto& unit : adUnits)
            if (unit->uniqueId == id) return unit;
        engine::Log::error(kTag, "a placement names the unknown ad unit " + id);
        return nullptr;
    };
    if (const auto placements = document.find("placements"); placements != document.end() && placements->is_array())
        for (const engine::Json& entry : *placements) {
            if (!entry.is_object()) continue;
            auto placement = std::make_shared<AdPlacementSettings>();
            placement->ApplyJson(entry);
            // The order of the ids is kept and matters: rewarded and app-open requests load the
            // first unit of a placement only.
            if (const auto ids = entry.find("adUnitIds"); ids != entry.end() && ids->is_array())
                for (const engine::Json& id : *ids)
                    if (id.is_string())
                        if (auto unit = unitNamed(id.get<std::string>())) placement->adUnitIds.push_back(unit);
            // Must follow ApplyJson, since the show times are stored under the uniqueId read
            // there.
            placement->LoadTimes();
            adPlacements.push_back(std::move(placement));
        }
    disableBannerForLevelsList.clear();
    if (const auto levels = document.find("disableBannerForLevels"); levels != document.end() && levels->is_array())
        for (const engine::Json& level : *levels)
            if (level.is_string()) disableBannerForLevelsList.push_back(level.get<std::string>());
    const auto preload = document.find("preload");
    AdsPreloadingController* preloader = AdsPreloadingController::Instance.get();
    if (preload != document.end() && preload->is_object() && preloader) {
        // A missing key, a value that is not an object or a missing config object leaves that
        // format's settings as they were.
        const auto read = [&](const char* key, AdFormatPreloadConfig* config) {
            if (const auto it = preload->find(key); it != preload->end() && it->is_object() && config) config->ApplyJson(*it);
        };
        read("rewarded", preloader->rewardedConfig.get());
        read("interstitial", preloader->interstitialConfig.get());
        read("appOpen", preloader->appOpenConfig.get());
    }
    const auto offer = document.find("removeBannerItem");
    if (RemoveBannerForXController* removeBanner = RemoveBannerForXController::instance.get();
        removeBanner && offer != document.end() && offer->is_object()) {
        // The item is built anew and replaces the old one whole. Its two types are fixed here, so
        // the document controls just the id, the duration and the enabled flag.
        PurchasableItem item;
        item.itemType = PurchasableItem::ItemType::RemoveAdsForXTime;
        item.purchaseType = PurchasableItem::PurchaseType::ForVideo;
        ad_json::readField(*offer, "remoteConfigId", item.remoteConfigId);
        ad_json::readField(*offer, "durationOfTurnOff", item.durationOfTurnOff);
        ad_json::readField(*offer, "enabled", item.enabled);
        removeBanner->removeAdsForXItem = item;
    }
    engine::Log::info(kTag, std::to_string(adUnits.size()) + " ad units and " + std::to_string(adPlacements.size()) +
                                " placements read");
}

// Asks for a document under each entry's remoteConfigId; empty text means there is none, and the
// entry keeps its settings.
void AdsManager::LoadRemoteDocuments(const std::function<std::string(const std::string&)>& valueOf) {
    for (const auto& unit : adUnits)
        if (const std::string text = valueOf(unit->remoteConfigId); !text.empty()) unit->LoadFromJson(text);
    for (const auto& placement : adPlacements)
        if (const std::string text = valueOf(placement->remoteConfigId); !text.empty()) placement->LoadFromJson(text);
}

void AdsManager::ReadRemoteConfig(const platform::RemoteConfig& values) {
    // A missing key becomes empty text, so the units, the placements and the preloader need no
    // separate case for it.
    const auto text = [&values](const std::string& key) { return values.has(key) ? values.getString(key) : std::string(); };
    LoadRemoteDocuments(text);
    if (AdsPreloadingController* preloader = AdsPreloadingController::Instance.get())
        preloader->LoadConfigs(text("ads_rewarded_v1"), text("ads_interstitial_v1"), text("ads_appopen_v1"));
}

void AdsManager::RemoteConfigUnavailable() {
    // The preloader gets the same call as with remote values, with three empty texts in place of
    // the documents.
    if (AdsPreloadingController* preloader = AdsPreloadingController::Instance.get()) preloader->LoadConfigs({}, {}, {});
}

void AdsManager::InitializeAds() {
    if (initialized) return;
    // The consent check comes before the flag is set, so a refused call leaves the way open for
    // another once the player has answered.
    if (!ConsentAnswers::adsAllowed()) {
        engine::Log::info(kTag, "no ads: the player's consent does not allow them (or is not given yet)");
        return;
    }
    // Set before the asynchronous start, so a second call during that time does not start the SDK
    // again.
    initialized = true;
    platform::Ads& ads = *platform::services().ads;
    // Handed over before initialize, so the SDK has the consent and age answers when it starts.
    ads.setConsent(!ConsentAnswers::underAge(), ConsentAnswers::underAge());
    // The callback may come after this object is destroyed, so it holds a handle and checks it
    // instead of capturing this.
    engine::Handle<AdsManager> self = this;
    ads.initialize([self](bool ok) {
        engine::Log::info(kTag, ok ? "ads started" : "ads could not start");
        if (AdsManager* manager = self.get(); manager && ok) manager->startRoutine(manager->AfterSdkStarted(), "AfterSdkStarted");
    });
}

// Spreads the start over time: 1.3 seconds first, then 0.2 after each unit initialised. Three
// usable units thus take about 1.9 seconds before the first load. The loop is suspended in the
// middle of adUnits, so that list must not be changed while it runs.
engine::Routine AdsManager::AfterSdkStarted() {
    if (Constants::isDefaultLocation) engine::Log::info(kTag, "Adapter: LocalAds is initialized.");
    co_await engine::WaitSeconds{1.3f};
    for (const PlacementPtr& placement : adPlacements) placement->CheckIfEnabled();
    for (const std::shared_ptr<AdUnitId>& unit : adUnits) {
        if (unit->isEnabled && unit->CanInitialize()) {
            unit->InitializeAd();
            co_await engine::WaitSeconds{0.2f};
        } else {
            // A unit of the wrong provider is switched off here, so later load and show requests
            // on it return at once.
            unit->isEnabled = false;
        }
    }
    // Loads come after the loop because a unit without its wrapper ignores them.
    LoadInterstitial(L::Start);
    LoadBanner(L::GameScreen);
    if (Constants::newBattlePassUser && Constants::battlePassEnabled &&
        (Constants::rewardableBattlePassEnabled || Constants::freeRewardBattlePassEnabled))
        RequestVideo(L::BattlePass);
    if (AdsPreloadingController* preloader = AdsPreloadingController::Instance.get()) preloader->OnSdkInitialized();
}

// Feeds two separate level counts: the preloader's, in the default region only, and that of every
// placement, whatever its location or format.
void AdsManager::LevelDone() {
    if (AdsPreloadingController* preloader = AdsPreloadingController::Instance.get(); preloader && Constants::isDefaultLocation)
        preloader->LevelDone();
    for (const PlacementPtr& placement : adPlacements) placement->LevelDone();
}

// The first placement at the location answers, whatever its format. Without one the current time
// is returned, which means no wait.
engine::DateTime AdsManager::GetNextAvailableTime(Location location) const {
    for (const PlacementPtr& placement : adPlacements)
        if (placement->location == location) return placement->GetNextAvailableTime();
    return engine::Time::now();
}

void AdsManager::ResetSettings() {
    for (const std::shared_ptr<AdUnitId>& unit : adUnits) {
        unit->isReady = false;
        // AfterSdkStarted disables these units when the region does not match; enabling them again
        // lets a later start judge them afresh.
        if (unit->adProvider == AdUnitId::AdProvider::Russian) unit->isEnabled = true;
    }
}

// The order of the list is the priority. The result passed the format test and CanShowAd, and is
// null when no placement fits, so callers must check it.
AdsManager::PlacementPtr AdsManager::FirstSuitable(Location location, Test format) const {
    for (const PlacementPtr& placement : adPlacements)
        if (((*placement).*format)() && placement->location == location && placement->CanShowAd()) return placement;
    return nullptr;
}

// A true result also guarantees that the preloader exists, which is why callers use its Instance
// without a check of their own.
bool AdsManager::Preloaded(Location location) const {
    return AdsPreloadingController::Instance.get() && Constants::isDefaultLocation &&
           PreloadPlacementMap::IsPreloadable(location);
}

// Without an economy manager the answer is false, so ads count as not removed.
bool AdsManager::AdsRemovedFor(Location location) const {
    const EconomyManager* economy = EconomyManager::instance.get();
    return economy && economy->DidUserRemoveAds(engine::enumName(location));
}

// Reads the purchase flag directly and, unlike AdsRemovedFor, takes no location into account.
bool AdsManager::AdsRemovedByPurchase() const {
    const EconomyManager* economy = EconomyManager::instance.get();
    return economy && economy->inventory.adsAreRemoved;
}

// Each matching placement loads at most one unit, the first without a ready ad. With units ready,
// empty, empty, the second is loaded and the third waits for another call. A null format accepts
// every placement at the location.
void AdsManager::LoadFirstFreeUnits(Location location, Test format) {
    for (const PlacementPtr& placement : adPlacements) {
        if (placement->location != location || (format && !((*placement).*format)()) || !placement->CanShowAd()) continue;
        const auto unit = std::find_if(placement->adUnitIds.begin(), placement->adUnitIds.end(),
                                       [](const std::shared_ptr<AdUnitId>& u) { return u && !u->HasAdReady(); });
        if (unit != placement->adUnitIds.end()) (*unit)->LoadAd();
    }
}

// Interstitials.

void AdsManager::LoadInterstitial(Location location) {
    // Preloaded locations are left to the preloading controller; loading here as well would fetch
    // a second ad for the same place.
    if (!initialized || tutorialActive() || Preloaded(location)) return;
    const LevelOrder* order = LevelOrder::instance.get();
    // Without a level order the level counts as 0, so a positive starting level blocks the load.
    const int level = order ? order->activeLevelIndex : 0;
    if (level < Constants::ads_interstitial_starting_level) {
        engine::Log::info(kTag, "no interstitial loads before level " + std::to_string(Constants::ads_interstitial_starting_level));
        return;
    }
    LoadFirstFreeUnits(location, &AdPlacementSettings::IsInterstitial);
}

void AdsManager::ShowInterstitial(Location location) {
    // The second condition is the pause that follows a rewarded video; see
    // DisableInterstitialTemporarily.
    if (AdsRemovedFor(location) || Constants::isInterstitialTemporarilyDisabled) {
        engine::Log::info(kTag, "interstitial blocked at " + engine::enumName(location));
        return;
    }
    // Set before the ad is tried, so it also takes effect when no placement turns out to be
    // suitable.
    if (NotificationsManager* notifications = NotificationsManager::instance.get()) notifications->SetSkipNextNotif();
    if (Preloaded(location)) {
        AdsPreloadingController::Instance->TryToLoadAndShowAd(location);
        return;
    }
    if (PlacementPtr placement = FirstSuitable(location, &AdPlacementSettings::IsInterstitial))
        placement->TryAndShowInterstitial();
}

// Takes a placement chosen by the caller and does not test for removed ads or the pause after a
// rewarded video; the caller has to do that.
void AdsManager::ShowInterstitial(const PlacementPtr& placement) {
    if (!placement) return;
    if (NotificationsManager* notifications = NotificationsManager::instance.get()) notifications->SetSkipNextNotif();
    placement->TryAndShowInterstitial();
}

// The pause after a rewarded video is not part of this answer, so ShowInterstitial can still
// refuse after a true result.
bool AdsManager::IsInterstitialAvailable(Location location) const {
    if (AdsRemovedFor(location)) return false;
    if (Preloaded(location)) {
        const AdsPreloadingController* preloader = AdsPreloadingController::Instance.get();
        return preloader->CanShowAd(location) && preloader->IsAdLoaded(location);
    }
    return FirstSuitable(location, &AdPlacementSettings::IsInterstitial) != nullptr;
}

// A second video during the pause does not extend it. With a delay of 30 seconds and another video
// after 20, interstitials return at 30, not at 50.
void AdsManager::DisableInterstitialTemporarily() {
    if (adsStatics.interstitialPauseRuns) return;
    adsStatics.interstitialPauseRuns = true;
    Constants::isInterstitialTemporarilyDisabled = true;
    startRoutine(InterstitialPause(static_cast<float>(Constants::rewardedToInterstitialDelay)), "InterstitialPause");
}

engine::Routine AdsManager::InterstitialPause(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // Both flags must be cleared together: the first lets interstitials show again, the second
    // lets the next video start a new pause.
    Constants::isInterstitialTemporarilyDisabled = false;
    adsStatics.interstitialPauseRuns = false;
}

// Rewarded videos.

void AdsManager::RequestVideo(Location location) {
    if (!initialized) return;
    // Buying ad removal also blocks the battle pass video; the same test stands in
    // PlayVideoForItem, so it can be neither loaded nor played.
    if (location == L::BattlePass && AdsRemovedByPurchase()) {
        engine::Log::info(kTag, kBattlePassRefused);
        return;
    }
    if (Preloaded(location)) return;
    for (const PlacementPtr& placement : adPlacements) {
        if (placement->location != location || !placement->CanShowAd() || placement->adUnitIds.empty()) continue;
        // Works on the first unit alone, the same one that IsRewardedVideoReady examines, so a
        // requested video is the one later found ready.
        const std::shared_ptr<AdUnitId>& first = placement->adUnitIds[0];
        if (first && !first->HasAdReady()) first->LoadAd();
    }
}

bool AdsManager::CanLoadRewardedVideo(Location location) const {
    // KinoaVideoAd may load ahead of time even when caching of videos is switched off; the other
    // locations may not.
    if (location != L::KinoaVideoAd && !Constants::cacheVideoAds) return false;
    return std::any_of(adPlacements.begin(), adPlacements.end(), [location](const PlacementPtr& p) {
        return p->location == location && p->IsRewarded() && p->adUnitIds[0] && !p->adUnitIds[0]->HasAdReady() &&
               p->CanShowAd();
    });
}

// Ready means both that the ad is loaded and that the limits allow a show, on the preloaded path
// as on the placement path.
bool AdsManager::IsRewardedVideoReady(Location location) const {
    if (Preloaded(location)) {
        const AdsPreloadingController* preloader = AdsPreloadingController::Instance.get();
        return preloader->IsAdLoaded(location) && preloader->CanShowAd(location);
    }
    return std::any_of(adPlacements.begin(), adPlacements.end(), [location](const PlacementPtr& p) {
        return p->location == location && p->IsRewarded() && p->adUnitIds[0] && p->adUnitIds[0]->HasAdReady() &&
               p->CanShowAd();
    });
}

void AdsManager::PlayVideoForItem(std::optional<PurchasableItem> item, Location location) {
    if (location == L::BattlePass && AdsRemovedByPurchase()) {
        engine::Log::info(kTag, kBattlePassRefused);
        return;
    }
    // Stored before the show starts, because RewardVideoWatched later reads currentLocation to
    // decide what to pay. The item is copied here since the preloaded path moves it away.
    currentLocation = location;
    tempItem = item;
    if (Preloaded(location)) {
        AdsPreloadingController::Instance->TryToLoadAndShowAd(location, std::move(item));
        return;
    }
    if (PlacementPtr placement = FirstSuitable(location, &AdPlacementSettings::IsRewarded)) ShowVideo(placement);
    else engine::Log::info(kTag, "no rewarded video is ready for " + engine::enumName(location));
}

// Plays a ready video at once, or shows the loader and waits for one. The wait ends in
// AdLoadedVideo or in OnDemandWait, whichever comes first, and that one clears showIfLoaded so the
// other does nothing.
void AdsManager::TryToLoadAndShowAd(Location location, std::optional<PurchasableItem> item) {
    if (Preloaded(location)) {
        AdsPreloadingController::Instance->TryToLoadAndShowAd(location, std::move(item));
        return;
    }
    // One wait at a time: a second request is dropped, since it would overwrite the location and
    // item of the first.
    if (currentyCheckingAd) return;
    currentyCheckingAd = true;
    if (IsRewardedVideoReady(location)) {
        PlayVideoForItem(std::move(item), location);
        currentyCheckingAd = false;
        return;
    }
    currentGameAdInfoLocation = location;
    adDataTemp = std::move(item);
    loader(true);
    RequestVideo(location);
    showIfLoaded = true;
    // The routine is started under a name so that AdLoadedVideo can stop it.
    startRoutine(OnDemandWait(Constants::adsLoadingWaitTime), "OnDemandWait");
}

// Waits for a video of the requested location itself: a load of another
// location's video does not end the wait.
engine::Routine AdsManager::OnDemandWait(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // False here means the wait has already been settled, so there is nothing left to show or
    // report.
    if (!showIfLoaded) co_return;
    showIfLoaded = false;
    // A last look before giving up: the video may have become ready without AdLoadedVideo having
    // ended the wait.
    if (IsRewardedVideoReady(currentGameAdInfoLocation)) {
        loader(false);
        currentyCheckingAd = false;
        PlayVideoForItem(adDataTemp, currentGameAdInfoLocation);
        co_return;
    }
    DidFailToLoad();
}

void AdsManager::AdLoadedVideo() {
    // The template buttons waiting for the live-ops video.
    if (IsRewardedVideoReady(L::KinoaVideoAd)) CustomAdInstance::InvokeKinoaEventDelayed();

    // Loads of every rewarded unit arrive here, so the requested location is checked before the
    // wait is ended.
    if (!showIfLoaded || !IsRewardedVideoReady(currentGameAdInfoLocation)) return;
    // Without the stop, the old timer could wake during a later request, find showIfLoaded set
    // again and cut that wait short.
    stopRoutine("OnDemandWait");
    showIfLoaded = false;
    loader(false);
    currentyCheckingAd = false;
    PlayVideoForItem(adDataTemp, currentGameAdInfoLocation);
}

// Resets the wait before telling the player, so a new request can be made at once. The event is
// raised for the special offer alone, whose listeners learn this way that the attempt is over.
void AdsManager::DidFailToLoad() {
    showIfLoaded = currentyCheckingAd = false;
    loader(false);
    if (MiscellaneousHelper* helper = MiscellaneousHelper::_instance.get()) helper->ShowToastMessage("No offers available");
    else engine::Log::info(kTag, "No offers available");
    if (currentGameAdInfoLocation == L::Video_NewSpecialOffer) Constants::newSPOfferVideoLoadedEvent.raise();
}

void AdsManager::ShowVideo(const PlacementPtr& placement) {
    // The interstitial pause starts only if the show reported success and an event logging
    // controller exists.
    if (placement && placement->TryAndShowRewarded() && EventLoggingController::instance.get())
        DisableInterstitialTemporarily();
}

// Sets what the next finished video will pay for without starting one. It must be called before
// the reward report, which reads currentLocation.
void AdsManager::SetCurrentVideoContext(std::optional<PurchasableItem> item, Location location) {
    tempItem = std::move(item);
    currentLocation = location;
}

void AdsManager::LoadKinoaVideo() {
    // The readiness test keeps repeated calls from asking for a video that is already loaded.
    if (Constants::kinoa_enabled && CanLoadRewardedVideo(L::KinoaVideoAd)) RequestVideo(L::KinoaVideoAd);
}

void AdsManager::RewardVideoWatched() {
    // Copied first, because a listener of the event below may start another video and change
    // currentLocation before GrantReward runs.
    const Location location = currentLocation;
    // None and numbers outside the enum raise no event. The watched count still goes up, and
    // GrantReward then logs the error.
    const bool known = location != L::None && engine::isEnumValue<Location>(static_cast<long long>(location));
    if (known) rewardedVideoWatched.raise(engine::enumName(location));
    engine::SettingsStore& store = settingsStore();
    // The total is kept in the settings, so it carries over between sessions. A missing entry
    // reads as 0, which makes the first video number 1.
    const int watched = store.getInt(kVideosWatchedKey, 0) + 1;
    store.setInt(kVideosWatchedKey, watched);
    AdAnalytics::RewardedUserProperty(watched);
    if (GameServicesController* services = GameServicesController::instance.get()) services->RewardedVideoWatched();
    GrantReward(location);
}

// The reward of each location. Items bought for a video are granted by the
// economy manager, which listens to rewardedVideoWatched with the item it
// asked the video for.
void AdsManager::GrantReward(Location location) {
    // There is no default case, so a location added to the enum but not listed here falls through
    // to the error at the end.
    switch (location) {
    case L::LevelEnd:
        if (LevelDoneDialog* dialog = LevelDoneDialog::instance.get()) dialog->LevelDoneVideoWatched();
        return;
    case L::SpinAgain:
        // The extra spin is given to an open wheel only; with the dialog closed the reward is
        // logged and lost.
        if (SpinTheWheelDialog* wheel = SpinTheWheelDialog::instance.get(); wheel && wheel->dialogActive)
            wheel->VideoWatchedForSpinAgain();
        else engine::Log::error(kTag, "a spin-again video was watched while the wheel is closed; nothing granted");
        return;
    case L::Video_NewSpecialOffer: AdAnalytics::NewSpecialOfferVideoDone(); return;
    // Nothing is granted from here down to GamePlayScreenSkipMini, and that is not an error.
    case L::ShopItemCoins:
    case L::ShopItemHints:
    case L::ShopItemSkips:
    case L::RemoveAdsForXHours:
    case L::NonWatchers:
    case L::BckupRVOffer:
    case L::BattlePass:
    case L::KinoaVideoAd:
    case L::Start:
    case L::LevelComplete:
    case L::GameScreen:
    case L::MainMenu:
    case L::Resume:
    case L::GamePlayScreenSkipMini: return;
    case L::None: break;
    }
    engine::Log::error(kTag, "a rewarded video paid for the location " + std::to_string(static_cast<int>(location)) +
                                 ", which has no reward; nothing granted");
}

// Rewarded interstitials.

bool AdsManager::IsRewardedInterstitialReady(Location location) const {
    return !AdsRemovedFor(location) && FirstSuitable(location, &AdPlacementSettings::IsRewardedInterstitial) != nullptr;
}

void AdsManager::ShowRewardedInterstitial(Location location) {
    if (AdsRemovedFor(location)) return;
    // The search may find nothing; the overload below accepts null and then does nothing.
    ShowRewardedInterstitial(FirstSuitable(location, &AdPlacementSettings::IsRewardedInterstitial));
}

void AdsManager::ShowRewardedInterstitial(const PlacementPtr& placement) {
    if (placement) placement->TryAndShowRewardedInterstitial();
}

void AdsManager::RewardedInterstitialWatched() { engine::Log::info(kTag, "rewarded interstitial watched"); }

// App-open ads.

void AdsManager::RequestAppOpen(Location location) {
    // Loads the first unit of each placement at the location without asking for the limits or
    // whether an ad is ready. Units that have no wrapper yet ignore the call.
    if (Preloaded(location)) return;
    for (const PlacementPtr& placement : adPlacements)
        if (placement->location == location && !placement->adUnitIds.empty() && placement->adUnitIds[0])
            placement->adUnitIds[0]->LoadAd();
}

// On the placement path this checks format and limits, while the preloaded path also asks whether
// an ad is loaded.
bool AdsManager::IsAppOpenAvailable(Location location) const {
    if (AdsRemovedFor(location)) return false;
    if (Preloaded(location)) {
        const AdsPreloadingController* preloader = AdsPreloadingController::Instance.get();
        return preloader->CanShowAd(location) && preloader->IsAdLoaded(location);
    }
    return FirstSuitable(location, &AdPlacementSettings::IsAppOpen) != nullptr;
}

void AdsManager::ShowAppOpen(Location location) {
    if (AdsRemovedFor(location)) return;
    if (Preloaded(location)) AdsPreloadingController::Instance->TryToLoadAndShowAd(location);
    else ShowAppOpen(FirstSuitable(location, &AdPlacementSettings::IsAppOpen));
}

void AdsManager::ShowAppOpen(const PlacementPtr& placement) {
    if (placement) placement->TryAndShowAppOpen();
}

// Banners.

void AdsManager::LoadBanner(Location location) { LoadFirstFreeUnits(location, &AdPlacementSettings::IsBanner); }

void AdsManager::LoadBanner() {
    ++bannerLoads;
    LoadBanner(L::GameScreen);
}

void AdsManager::ShowBanner(Location location) {
    // The first reason that applies is the one logged; a single reason is enough to refuse.
    const char* refused = nullptr;
    const RemoveBannerForXController* removeBanner = RemoveBannerForXController::instance.get();
    if (AdsRemovedFor(location)) refused = "ads are removed";
    else if (!IsBannerAllowOnLevel()) refused = "no banner on this level";
    else if (tutorialActive()) refused = "no banner before the first room is done";
    else if (removeBanner && removeBanner->IsRemoveBannerActive()) refused = "the no-banner period runs";
    else if (LoadingPanel::loadingShown) refused = "the loading panel is up";
    else if (IsBannerShownOnScreen()) refused = "a banner is on screen";
    else if (!UIManager::GameplayOnlyActive()) refused = "a dialog is open over the gameplay screen";
    if (refused) {
        engine::Log::info(kTag, std::string("no banner: ") + refused);
        return;
    }
    // A one-time skip. It is used up only by a request that passed all the tests above, so a
    // refused request leaves it set for the next.
    if (disableBaner) {
        disableBaner = false;
        return;
    }
    PlacementPtr placement = FirstSuitable(location, &AdPlacementSettings::IsBanner);
    if (!placement) return;
    placement->TryAndShowBanner();
    // A banner on screen is what the no-banner period removes, so the video that buys this period
    // is fetched now if it may be cached.
    if (CanLoadRewardedVideo(L::RemoveAdsForXHours)) RequestVideo(L::RemoveAdsForXHours);
}

// Shows the given placement without the tests made for a location.
void AdsManager::ShowBanner(const PlacementPtr& placement) {
    if (placement) placement->TryAndShowBanner();
}

void AdsManager::ShowBannerGameScreen() {
    // Records the wish even if ShowBanner then refuses, so the flag tells what was asked for, not
    // what is visible.
    gameScreenBannerWanted = true;
    ShowBanner(L::GameScreen);
}

// Stops at the first banner placement of the location. The limits are not asked, because a banner
// must be hideable even when it could not be shown again.
void AdsManager::HideBanner(Location location) {
    for (const PlacementPtr& placement : adPlacements)
        if (placement->IsBanner() && placement->location == location) {
            placement->HideBanner();
            return;
        }
}

void AdsManager::HideBanner(const PlacementPtr& placement) {
    if (placement) placement->HideBanner();
}

void AdsManager::HideBannerGameScreen() {
    gameScreenBannerWanted = false;
    HideBanner(L::GameScreen);
}

void AdsManager::CheckBanner(bool immediately) {
    stopRoutine(kBannerCheck);
    if (immediately) DecideBanner();
    else startRoutine(BannerCheckAfter(1.0f), kBannerCheck);
}

engine::Routine AdsManager::BannerCheckAfter(float seconds) {
    co_await engine::WaitRealSeconds{seconds};
    DecideBanner();
}

void AdsManager::DecideBanner() {
    // Without a UI manager, with a dialog open or during loading the banner is hidden, so the
    // doubtful cases end without one.
    if (UIManager::instance.get() && UIManager::GameplayOnlyActive() && !Constants::loadingActive) ShowBannerGameScreen();
    else HideBannerGameScreen();
}

// The count lives in adsStatics and is shared, so a banner from another placement counts too.
bool AdsManager::IsBannerShownOnScreen() const { return adsStatics.bannerCount > 0; }

bool AdsManager::IsBannerAllowOnLevel() const {
    const SingleLevelController* controller = SingleLevelController::instance.get();
    // With no level running there is no name to look up, and the banner is allowed. Otherwise the
    // level name must match a list entry exactly to block it.
    if (!controller || !controller->level) return true;
    return std::find(disableBannerForLevelsList.begin(), disableBannerForLevelsList.end(), controller->level->levelName) ==
           disableBannerForLevelsList.end();
}

bool AdsManager::tutorialActive() const {
    // A missing setting reads as 0, so a new player counts as being in the tutorial, which holds
    // back interstitial loads and banners.
    return settingsStore().getInt("isDiaryButtonActive", 0) == 0;
}

// Locations named by text.

std::optional<AdLocation> AdsManager::LocationNamed(const std::string& name) {
    // Unknown text is logged here once, so the overloads below simply do nothing or answer false.
    std::optional<AdLocation> location = engine::parseEnum<AdLocation>(name);
    if (!location) engine::Log::error(kTag, "no ad location is named \"" + name + "\"");
    return location;
}

void AdsManager::RequestVideo(const std::string& location) {
    if (auto l = LocationNamed(location)) RequestVideo(*l);
}
void AdsManager::LoadInterstitial(const std::string& location) {
    if (auto l = LocationNamed(location)) LoadInterstitial(*l);
}
bool AdsManager::IsRewardedVideoReady(const std::string& location) const {
    const auto l = LocationNamed(location);
    return l && IsRewardedVideoReady(*l);
}
void AdsManager::PlayVideoForItem(const std::string& location) {
    // No item is passed on. An economy purchase comes this way from playAdVideo, and its manager
    // hears of the finished video through rewardedVideoWatched.
    if (auto l = LocationNamed(location)) PlayVideoForItem(std::nullopt, *l);
}
bool AdsManager::IsRewardedInterstitialReady(const std::string& location) const {
    const auto l = LocationNamed(location);
    return l && IsRewardedInterstitialReady(*l);
}
void AdsManager::ShowRewardedInterstitial(const std::string& location) {
    if (auto l = LocationNamed(location)) ShowRewardedInterstitial(*l);
}
void AdsManager::ShowInterstitial(const std::string& location) {
    if (auto l = LocationNamed(location)) ShowInterstitial(*l);
}

} // namespace game
