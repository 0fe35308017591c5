/*
 * Keeps pools of ads loaded ahead for fixed locations and shows from them, so a request can often
 * be met without waiting. Pools start once the ads SDK is ready and the configs are read,
 * whichever comes last, and each finished level gives formats held back by their starting level
 * another try. A request passes the limits in CanShowAd, then the pool test in IsAdLoaded, and
 * then goes through ShowAd to the method for its format; an empty rewarded pool is polled for a
 * while first. Shows end in one network callback, which reports back to AdsManager for the reward
 * and the placement's own counting. Coming back to the app after a long enough pause can also show
 * an app-open ad.
 */
#include "game/ads/AdsPreloadingController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/ads/AdPlacementSettings.h"
#include "game/ads/AdRevenueReport.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpenController.h"
#include "game/economy/EconomyManager.h"
#include "game/ads/AdsStatics.h"
#include "game/level/LevelOrder.h"
#include "game/startup/MiscellaneousHelper.h"
#include "game/ui/LoadingPanel.h"
#include "platform/Services.h"

namespace game {

namespace {

constexpr const char* kTag = "AdsPreloading";
constexpr const char* kNoOffers = "No offers available";

platform::Ads& ads() { return *platform::services().ads; }

// App-open pools run under the network's interstitial format. Starting, testing and showing a pool
// must all use this mapping, because the network is asked by format and id together.
platform::AdFormat platformFormat(PreloadPlacementMap::Format format) {
    return format == PreloadPlacementMap::Format::Rewarded ? platform::AdFormat::Rewarded : platform::AdFormat::Interstitial;
}

// Without a LevelOrder the level counts as 0, so a format whose starting level is above 0 keeps
// waiting.
int activeLevelIndex() {
    const LevelOrder* order = LevelOrder::instance.get();
    return order ? order->activeLevelIndex : 0;
}

void loader(bool shown) {
    if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->UILoaderState(shown);
}

// With no economy manager nothing counts as removed, so ads stay allowed. The purchase is looked
// up by the location's enum name, so renaming an enum value changes what is asked.
bool adsRemovedFor(AdLocation location) {
    const EconomyManager* economy = EconomyManager::instance.get();
    return economy && economy->DidUserRemoveAds(engine::enumName(location));
}

} // namespace

void AdsPreloadingController::awake() {
    // The first controller keeps the instance. A later one leaves before registering, so it never
    // replaces the handle that callers use.
    if (AdsPreloadingController* first = Instance.get(); first && first != this) {
        engine::Log::info(kTag, "a second preloading controller destroys itself");
        if (engine::World* world = engine::World::current()) world->destroy(gameObject());
        return;
    }
    Instance = this;
}

void AdsPreloadingController::onDestroy() {
    // A duplicate destroyed by awake also arrives here; without this test it would clear the live
    // controller's handle and drop its pools.
    if (Instance.get() != this) return;
    Instance = {};
    // These two formats cover app-open pools as well, since platformFormat files them under
    // interstitial.
    for (platform::AdFormat format : {platform::AdFormat::Rewarded, platform::AdFormat::Interstitial})
        ads().destroyPreloads(format);
}

// The pointer is borrowed from the controller and is null when that format has no config, so
// callers must test it.
AdFormatPreloadConfig* AdsPreloadingController::GetConfigForFormat(Format format) const {
    switch (format) {
    case Format::Rewarded: return rewardedConfig.get();
    case Format::Interstitial: return interstitialConfig.get();
    case Format::AppOpen: return appOpenConfig.get();
    }
    return nullptr;
}

// An empty text leaves that format's config as it stands. The configs count as loaded even when
// all three texts are empty, which lets the pools start from the values already held.
void AdsPreloadingController::LoadConfigs(const std::string& rewarded, const std::string& interstitial,
                                          const std::string& appOpen) {
    if (rewardedConfig && !rewarded.empty()) rewardedConfig->LoadFromJson(rewarded);
    if (interstitialConfig && !interstitial.empty()) interstitialConfig->LoadFromJson(interstitial);
    if (appOpenConfig && !appOpen.empty()) appOpenConfig->LoadFromJson(appOpen);
    _configsLoaded = true;
    StartPools();
    AvailabilityChanged();
}

void AdsPreloadingController::OnSdkInitialized() {
    _sdkReady = true;
    StartPools();
}

// A finished level counts for every placement record of every format, whether or not its pool
// runs. StartPools follows because the new level may have reached a format's starting level.
void AdsPreloadingController::LevelDone() {
    for (Format format : {Format::Rewarded, Format::Interstitial, Format::AppOpen})
        if (AdFormatPreloadConfig* config = GetConfigForFormat(format))
            for (AdPreloadPlacement& record : config->ad_placement) record.RecordLevelDone();
    StartPools();
    AvailabilityChanged();
}

// Can be called at any time and repeatedly: it does nothing until all the gates are open, and a
// format already in `_preloadStarted` is left alone.
void AdsPreloadingController::StartPools() {
    if (!_sdkReady || !_configsLoaded || !AdsConstants::isDefaultLocation) return;
    for (Format format : {Format::Rewarded, Format::Interstitial, Format::AppOpen})
        if (!_preloadStarted.count(format)) StartFormat(format);
}

// Submits one pool per enabled placement of the format. The early returns leave the format out of
// `_preloadStarted`, so the next StartPools tries it again.
void AdsPreloadingController::StartFormat(Format format) {
    const std::string word = PreloadPlacementMap::FormatWord(format);
    const AdFormatPreloadConfig* config = GetConfigForFormat(format);
    if (!config) {
        engine::Log::warning(kTag, "no preload config for " + word);
        return;
    }
    // The starting level itself is enough: with a starting level of 5, index 4 waits and index 5
    // goes on.
    if (activeLevelIndex() < config->starting_level) {
        engine::Log::info(kTag, word + " preloading waits for level " + std::to_string(config->starting_level));
        return;
    }
    if (config->ad_unit_id.empty()) {
        engine::Log::warning(kTag, "no ad unit for " + word + " preloading");
        return;
    }
    int submitted = 0;
    for (const auto& [id, location] : PreloadPlacementMap::GetPlacementsForFormat(format)) {
        // The config was tested for null above, so this second lookup can be dereferenced. A
        // placement missing from the config is skipped without stopping the others.
        const AdPreloadPlacement* record = GetConfigForFormat(format)->FindPlacement(id);
        if (!record) {
            engine::Log::warning(kTag, "no preload placement " + id + " for " + word);
            continue;
        }
        if (!record->enabled) continue;
        // The network may call back after the controller is gone, so the callbacks hold a handle
        // and test it instead of capturing `this`.
        engine::Handle<AdsPreloadingController> self = this;
        const bool offerVideo = format == Format::Rewarded && location == AdLocation::Video_NewSpecialOffer;
        platform::PreloadCallbacks callbacks;
        callbacks.loaded = [self, offerVideo] {
            // Raised outside the handle test, so listeners hear of the loaded offer video even if
            // the controller no longer exists.
            if (offerVideo) AdsConstants::newSPOfferVideoLoadedEvent.raise();
            if (AdsPreloadingController* c = self.get()) c->AvailabilityChanged();
        };
        callbacks.failed = [self, pool = id] {
            engine::Log::info(kTag, "preload of " + pool + " failed");
            if (AdsPreloadingController* c = self.get()) c->AvailabilityChanged();
        };
        callbacks.exhausted = [self, pool = id] {
            engine::Log::info(kTag, "preload pool " + pool + " is empty");
            if (AdsPreloadingController* c = self.get()) c->AvailabilityChanged();
        };
        // At least one ad is asked for: a `pre_loading` of 0 or less becomes 1, while 3 stays 3.
        if (ads().startPreload(platformFormat(format), id, config->ad_unit_id, std::max(config->pre_loading, 1),
                               std::move(callbacks)))
            ++submitted;
        else
            engine::Log::warning(kTag, "the network refused to preload " + id);
    }
    // Marked whatever the number submitted, so a format that got this far is not submitted a
    // second time.
    _preloadStarted.insert(format);
    engine::Log::info(kTag, word + " preloading started for " + std::to_string(submitted) + " placements");
}

void AdsPreloadingController::AvailabilityChanged() { OnAvailabilityChanged.raise(); }

// Answers only whether the rules permit an ad here: a mapped location, ads not removed, and the
// record's frequency limits. It says nothing about a loaded ad; IsAdLoaded tests that.
bool AdsPreloadingController::CanShowAd(AdLocation location) const {
    const std::optional<Format> format = PreloadPlacementMap::TryGetFormat(location);
    const std::optional<std::string> id = PreloadPlacementMap::EffectivePlacementId(location);
    if (!format || !id) return false;
    // Rewarded videos are exempt, so players who removed ads can still earn rewards. BattlePass is
    // the exception, refused below once the inventory says ads are removed.
    if (*format != Format::Rewarded && adsRemovedFor(location)) return false;
    if (location == AdLocation::BattlePass) {
        const EconomyManager* economy = EconomyManager::instance.get();
        if (economy && economy->inventory.adsAreRemoved) return false;
    }
    AdFormatPreloadConfig* config = GetConfigForFormat(*format);
    const AdPreloadPlacement* record = config ? config->FindPlacement(*id) : nullptr;
    return record && record->IsFrequencyOk(engine::Time::realtimeSinceStartup());
}

bool AdsPreloadingController::IsAdLoaded(AdLocation location) const {
    const std::optional<Format> format = PreloadPlacementMap::TryGetFormat(location);
    const std::optional<std::string> id = PreloadPlacementMap::EffectivePlacementId(location);
    return format && id && ads().isPreloaded(platformFormat(*format), *id);
}

// Has four outcomes: forbidden by the rules, shown at once, skipped, or waited for. Only a
// rewarded request waits behind the loader; the other formats are dropped quietly when their pool
// is empty.
void AdsPreloadingController::TryToLoadAndShowAd(AdLocation location, std::optional<PurchasableItem> item) {
    if (!CanShowAd(location)) {
        engine::Log::info(kTag, "no preloaded ad may show at " + engine::enumName(location));
        NotifyLoadFailed(location);
        return;
    }
    if (IsAdLoaded(location)) {
        ShowAd(location, std::move(item));
        return;
    }
    if (PreloadPlacementMap::TryGetFormat(location) != Format::Rewarded) {
        engine::Log::info(kTag, "no pooled ad at " + engine::enumName(location) + "; skipped");
        return;
    }
    loader(true);
    startRoutine(WaitForRewarded(location, std::move(item)), "WaitForRewarded");
}

// Polls the pool every quarter second, sleeping before each test. A timeout of 1 gives four tests,
// at 0.25, 0.5, 0.75 and 1; a timeout of 0 fails at once. `elapsed` adds up the nominal steps, not
// measured time. Both ways out hide the loader that the caller switched on.
engine::Routine AdsPreloadingController::WaitForRewarded(AdLocation location, std::optional<PurchasableItem> item) {
    const float timeout = AdsConstants::adsLoadingWaitTime;
    for (float elapsed = 0; elapsed < timeout;) {
        co_await engine::WaitSeconds{0.25f};
        elapsed += 0.25f;
        if (IsAdLoaded(location)) {
            loader(false);
            ShowAd(location, std::move(item));
            co_return;
        }
    }
    loader(false);
    NotifyLoadFailed(location);
}

// Doesn't repeat the CanShowAd rules, so callers test them first. A location without a format, id,
// config or record returns silently; a record found therefore proves that `format` and `id` hold
// values.
void AdsPreloadingController::ShowAd(AdLocation location, std::optional<PurchasableItem> item) {
    const std::optional<Format> format = PreloadPlacementMap::TryGetFormat(location);
    const std::optional<std::string> id = PreloadPlacementMap::EffectivePlacementId(location);
    AdFormatPreloadConfig* config = format ? GetConfigForFormat(*format) : nullptr;
    AdPreloadPlacement* record = config && id ? config->FindPlacement(*id) : nullptr;
    if (!record) return;
    switch (*format) {
    case Format::Rewarded: ShowRewarded(location, item, *id, *record); break;
    case Format::Interstitial: ShowInterstitial(location, *id, *record); break;
    case Format::AppOpen: ShowAppOpen(location, *id, *record); break;
    }
}

// Only rewarded requests tell the player, by toast, or in the log when no helper exists.
void AdsPreloadingController::NotifyLoadFailed(AdLocation location) {
    if (PreloadPlacementMap::TryGetFormat(location) == Format::Rewarded) {
        if (MiscellaneousHelper* helper = MiscellaneousHelper::_instance.get()) helper->ShowToastMessage(kNoOffers);
        else engine::Log::info(kTag, kNoOffers);
    }
    // This is the event a loaded offer video raises too, so hearing it doesn't prove that a video
    // is ready.
    if (location == AdLocation::Video_NewSpecialOffer) AdsConstants::newSPOfferVideoLoadedEvent.raise();
}

// Returns whether the network accepted the show; the outcome comes later in the callback. The
// format's config must exist, which ShowAd ensures by finding the record in it.
bool AdsPreloadingController::ShowPooled(Format format, AdLocation location, const std::string& id) {
    const std::string unitId = GetConfigForFormat(format)->ad_unit_id;
    engine::Handle<AdsPreloadingController> self = this;
    // Everything the callback needs is captured by value, so the reward and the revenue report
    // still go through if the controller is destroyed while the ad is up.
    const bool shown = ads().showPreloaded(platformFormat(format), id, [self, format, location, id, unitId](const platform::AdResult& result) {
        AdsPreloadingController* c = self.get();
        if (c) c->_fullscreenAdPresenting = false;
        if (!result.shown) {
            engine::Log::warning(kTag, "the preloaded ad " + id + " failed to show: " + result.error);
            return;
        }
        // The reward depends on the network's own word that it was earned, so a video closed early
        // grants nothing. AdsManager works out what to give from the context that ShowRewarded
        // stored before the show.
        if (format == Format::Rewarded && result.rewardPaid)
            if (AdsManager* manager = AdsManager::instance.get()) manager->RewardVideoWatched();
        if (result.paid)
            AdRevenueReport::FromPreload(PreloadPlacementMap::FormatWord(format), unitId, id, location,
                                         format == Format::Rewarded, *result.paid);
        if (c) c->Closed(location);
    });
    if (!shown) return false;
    // Stays set until the callback clears it; meanwhile onApplicationPause won't put an app-open
    // ad on top.
    _fullscreenAdPresenting = true;
    timeOfAdStarted = static_cast<float>(engine::Time::realtimeSinceStartup());
    engine::Log::info(kTag, "preloaded " + PreloadPlacementMap::FormatWord(format) + " shows at " + id);
    return true;
}

void AdsPreloadingController::ShowRewarded(AdLocation location, const std::optional<PurchasableItem>& item,
                                           const std::string& id, AdPreloadPlacement& record) {
    if (!ads().isPreloaded(platform::AdFormat::Rewarded, id)) {
        engine::Log::warning(kTag, "no pooled rewarded video at " + id);
        NotifyLoadFailed(location);
        return;
    }
    // The context must be in place before the show, because RewardVideoWatched receives no
    // arguments and the callback relies on what is stored here.
    if (AdsManager* manager = AdsManager::instance.get()) {
        manager->tempItem = item;
        manager->currentLocation = location;
        manager->DisableInterstitialTemporarily();
    }
    AppOpenController::skipNextAppOpenOnResume = true;
    if (!ShowPooled(Format::Rewarded, location, id)) {
        NotifyLoadFailed(location);
        return;
    }
    Record(record);
}

void AdsPreloadingController::ShowInterstitial(AdLocation location, const std::string& id, AdPreloadPlacement& record) {
    // The temporary block is not part of CanShowAd, so a location that passed there can still be
    // refused here.
    if (adsRemovedFor(location) || AdsConstants::isInterstitialTemporarilyDisabled) {
        engine::Log::info(kTag, "interstitial blocked at " + id);
        return;
    }
    if (!ads().isPreloaded(platform::AdFormat::Interstitial, id)) {
        engine::Log::warning(kTag, "no pooled interstitial at " + id);
        return;
    }
    AppOpenController::skipNextAppOpenOnResume = true;
    if (!ShowPooled(Format::Interstitial, location, id)) return;
    Record(record);
}

// Makes no pool test of its own and relies on ShowPooled returning false.
void AdsPreloadingController::ShowAppOpen(AdLocation location, const std::string& id, AdPreloadPlacement& record) {
    if (!ShowPooled(Format::AppOpen, location, id)) {
        engine::Log::warning(kTag, "no pooled app-open ad at " + id);
        return;
    }
    Record(record);
}

// Runs when a show is accepted, not when the ad closes, so the frequency limits count from the
// start. The time must come from the clock CanShowAd passes to IsFrequencyOk.
void AdsPreloadingController::Record(AdPreloadPlacement& record) {
    record.RecordShown(engine::Time::realtimeSinceStartup());
    AvailabilityChanged();
}

// Passes the show on to AdsManager's placement for the same location, so its own counting includes
// ads shown from a pool.
void AdsPreloadingController::Closed(AdLocation location) {
    if (std::shared_ptr<AdPlacementSettings> placement = GetAdPlacementSettings(location)) placement->DidShowAd();
    AvailabilityChanged();
}

// Takes the first placement with this location, whatever its format, so the order of
// `adPlacements` matters. Gives null when there is no manager or no match.
std::shared_ptr<AdPlacementSettings> AdsPreloadingController::GetAdPlacementSettings(AdLocation location) const {
    const AdsManager* manager = AdsManager::instance.get();
    if (!manager) return nullptr;
    for (const std::shared_ptr<AdPlacementSettings>& placement : manager->adPlacements)
        if (placement && placement->location == location) return placement;
    return nullptr;
}

void AdsPreloadingController::onApplicationPause(bool paused) {
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (paused) {
        _appPauseStartTime = now;
        engine::Log::info(kTag, "paused at " + std::to_string(now));
        return;
    }
    // A negative start time means no pause is on record, so a resume without a pause before it is
    // ignored. It is reset below so that each pause is used once.
    if (_appPauseStartTime < 0) return;
    const float away = now - _appPauseStartTime;
    _appPauseStartTime = -1;
    // Time away must reach the break time: with a break of 30, 12 seconds shows nothing and
    // exactly 30 goes on. This return comes before the skip flag is read, so a short absence
    // doesn't use the flag up.
    if (AdsConstants::adsAppOpenBreakTime > away) {
        engine::Log::info(kTag, "back after " + std::to_string(away) + " s: no app-open ad");
        return;
    }
    if (_fullscreenAdPresenting) return;
    // Showing a rewarded video or an interstitial sets this flag. It cancels one long return and
    // is then cleared, so the next one may show an ad.
    if (AppOpenController::skipNextAppOpenOnResume) {
        AppOpenController::skipNextAppOpenOnResume = false;
        return;
    }
    if (AdsConstants::isDefaultLocation && CanShowAd(AdLocation::Resume) && IsAdLoaded(AdLocation::Resume))
        ShowAd(AdLocation::Resume, std::nullopt);
}

} // namespace game
