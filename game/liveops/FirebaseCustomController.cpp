/*
 * Fetches remote configuration and spreads its values over the game's constants, store, ads,
 * offers, live events and level order. InitializeFirebaseNew starts the one full read: defaults,
 * fetch, activation, then ReadRoutine with six steps on successive frames and finishRead, or
 * Fallback when there is no service or the fetch fails. Later fetches go through the same
 * fetchThenActivate and reread small parts. Other controllers are looked up through their instance
 * at the time of use and passed over when absent, so one that appears late misses the values
 * handed out before.
 */
#include "game/liveops/FirebaseCustomController.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/EventLoggingController.h"
#include "game/analytics/TaiChiController.h"
#include "game/analytics/UserEarningsController.h"
#include "game/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/level/LevelsOrderList.h"
#include "game/liveops/LiveOpsController.h"
#include "engine/util/Format.h"
#include "engine/util/Utf.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/MyIAPManager.h"
#include "game/economy/RemoteAssetDocuments.h"
#include "game/wheel/SpinTheWheelDialog.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/CheatAccess.h"
#include "game/startup/IconWorkLifecycle.h"
#include "game/startup/StartupStatics.h"
#include "game/ui/crosspromo/CrossPromoController.h"
#include "platform/Services.h"
#include "platform/remoteconfig/DefaultsBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

namespace {

constexpr const char* kTag = "FirebaseCustomController";
constexpr const char* kCrossPromoDocument = "cross_promo";
// ReadLevelOrder tests that the key exists, not what it holds, so the text itself carries no
// meaning there.
constexpr const char* kFetchedMarker = "aaa";
constexpr const char* kForceFetch = "CallForceFetch";

void orderCompleted() {
    if (LevelOrder* order = LevelOrder::instance.get()) order->FetchLevelOrderCompleted(false);
}

void orderFailed() {
    if (LevelOrder* order = LevelOrder::instance.get()) order->FetchLevelOrderFailed(false);
}

} // namespace

FirebaseCustomController::FirebaseCustomController() { liveEventSchedule.attach(liveEventTables); }

void FirebaseCustomController::awake() {
    // The first object to wake holds the instance. A second one does nothing in
    // InitializeFirebaseNew and update, which both compare against it.
    if (!instance) instance = this;
}

// Values for the service to answer with when the backend does not send a key. Flags and numbers go
// in as text, several of them taken from the current constants, so a missing key gives the
// built-in value back. Store items, live events and battle pass add their own documents if their
// controllers exist by now.
std::map<std::string, std::string> FirebaseCustomController::BuildDefaults() const {
    platform::DefaultsBuilder d;
    const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    d.add("storyEnabledOnRemote", "false");
    d.add("isDefaultLocation", "true");
    if (const MyIAPManager* store = MyIAPManager::instance.get())
        for (const PurchasableItem& item : store->inApps) d.add(item.remoteConfigId, item.GetJson());
    const std::pair<const char*, std::string> fixed[] = {
        {"user_inventory", userInventoryDefaultsJson},
        {"battlePassEnabled", "true"},
        {"rewardableBattlePassEnabled", "false"},
        {"noComic", "true"},
        {"new_drag", "true"},
        {"revoke_consent_settings_required", "false"},
        {"engagementFirstNotifTimeInDays", std::to_string(Constants::engagementFirstNotifTimeInDays)},
        {"engagementSecondNotifTimeInDays", std::to_string(Constants::engagementSecondNotifTimeInDays)},
        {"engagementThirdNotifTimeInDays", std::to_string(Constants::engagementThirdNotifTimeInDays)},
        {"engagementFourthNotifTimeInDays", std::to_string(Constants::engagementFourthNotifTimeInDays)},
        {"userIsChurn", flag(Constants::userIsChurn)},
        {"story_enabled", "true"},
        {"kinoa_enabled", "false"},
        {"cheat_active", "false"},
        {"cache_video_ads", "true"},
        {"ads_loading_wait_time", "5"},
        {"ads_interstitial_starting_level", std::to_string(Constants::ads_interstitial_starting_level)},
        {"ads_appopen_breaktime", std::to_string(Constants::adsAppOpenBreakTime)},
        {"hint_effect_enabled", flag(Constants::hint_effect_enabled)},
        {"force_update", "false"},
        {"is_user_in_tier1_country", "false"},
        {"top_paying_devices", ""},
    };
    for (const auto& [key, value] : fixed) d.add(key, value);
    if (const LiveOpsController* liveOps = LiveOpsController::instance.get())
        d.add(LiveOpsData::remoteConfigId, liveOps->liveOpsSettings.GetJson());

    if (const EconomyManager* economy = EconomyManager::instance.get())
        d.add(BattlePassRewards::remoteConfigId, economy->battlePassRewards.GetJson());
    return d.values();
}

// Runs once per object. The defaults go in before the fetch so that ReadStep finds them for keys
// the backend leaves out; the activated values are read over several frames, while a failure goes
// to Fallback at once.
void FirebaseCustomController::InitializeFirebaseNew() {
    if (started_ || instance.get() != this) return;
    started_ = true;
    platform::RemoteConfig* config = platform::services().remoteConfig.get();
    if (!config) {
        engine::Log::error(kTag, "no remote configuration service; stored and built-in values serve");
        Fallback();
        return;
    }
    initialized = true;
    EventLoggingController::OnBackendReady();
    config->setDefaults(BuildDefaults());
    liveEventTables.CheckServerTime();
    fetchThenActivate(
        [](FirebaseCustomController& self, const platform::RemoteConfig&) {
            engine::Log::info(kTag, "Remote data loaded and ready.");
            self.startRoutine(self.ReadRoutine(), "ReadRoutine");
        },
        [](FirebaseCustomController& self) {
            engine::Log::warning(kTag, "Firebase: RemoteConfigFetchFailed");
            self.Fallback();
        });
}

// Calls one of the two callbacks if the service is there and this object is still alive when the
// answer comes; otherwise neither runs. Callers therefore cannot count on a callback to release
// something.
void FirebaseCustomController::fetchThenActivate(Activated activated, std::function<void(FirebaseCustomController&)> failed) {
    platform::RemoteConfig* config = platform::services().remoteConfig.get();
    if (!config) return;
    // A handle and not a bare this, because the answer can come after the object is destroyed; it
    // is tested again after each wait.
    engine::Handle<FirebaseCustomController> self(this);
    config->fetch([self, activated = std::move(activated), failed = std::move(failed)](bool fetched) mutable {
        if (!self) return;
        if (!fetched) {
            failed(*self);
            return;
        }
        // The bool from activate is not looked at: the values are read in either case.
        platform::services().remoteConfig->activate([self, activated = std::move(activated)](bool) {
            if (self) activated(*self, *platform::services().remoteConfig);
        });
    });
}

engine::Routine FirebaseCustomController::ReadRoutine() {
    // Spreads the work over frames, with five waits between six steps; finishRead runs in the
    // frame of step 6. The service is looked up anew each time, and without it a step is passed
    // over.
    for (int step = 1; step <= 6; ++step) {
        if (const platform::RemoteConfig* values = platform::services().remoteConfig.get()) ReadStep(step, *values);
        if (step < 6) co_await engine::NextFrame{};
    }
    finishRead();
}

namespace {
// An offer pack among the shop items: once its start key is stored, the
// document kept at its first start replaces every later remote one.
struct PackDocument {
    const char* id;
    const char* startKey;
    std::string& jsonKey;
    OfferPackItem SpecialOfferController::*pack;
};
// Compares exactly and gives null for an ordinary shop item. The table is static, so the pointer
// stays valid after the return.
const PackDocument* packDocument(const std::string& id) {
    static const PackDocument packs[] = {
        {"starter_pack", "activationTimeSpecialOfferStarter", LiveOpsConstants::starterPackJsonKey, &SpecialOfferController::starterPack},
        {"special_offer", "activationTimeSpecialOffer", LiveOpsConstants::special_offer_json_key, &SpecialOfferController::standard_pack},
        {"special_offer_temp", "activationTimeSpecialOfferTemp", LiveOpsConstants::tempPackJsonKey, &SpecialOfferController::tempPack},
    };
    for (const PackDocument& p : packs)
        if (id == p.id) return &p;
    return nullptr;
}
} // namespace

// Applies each item's remote document, in list order. For an offer pack the settings decide which
// document counts: while the start key is absent, each read stores and applies the new one; once
// it is there, the stored one is applied. If A is stored, the offer starts and the next fetch
// brings B, the pack still gets A.
void FirebaseCustomController::readStoreItems(const platform::RemoteConfig& values) {
    MyIAPManager* store = MyIAPManager::instance.get();
    if (!store) return;
    engine::SettingsStore& settings = settingsStore();
    SpecialOfferController* offers = SpecialOfferController::instance.get();
    std::vector<std::string> oldPriceProducts;
    for (PurchasableItem& item : store->inApps) {
        const std::string document = values.getString(item.remoteConfigId);
        if (document.empty()) continue;
        const PackDocument* pack = packDocument(item.remoteConfigId);
        // Null for an ordinary item and also when the offer controller does not exist; the shop
        // item is still updated then.
        OfferPackItem* offer = pack && offers ? &(offers->*(pack->pack)) : nullptr;
        std::string applied = document;
        if (pack && settings.hasKey(pack->startKey)) {
            applied = settings.getString(pack->jsonKey);
        } else {
            // 500 coins for 5 hints make 100 a hint. The test on the amount also keeps a zero away
            // from the division.
            if (engine::equalsIgnoreCase(item.remoteConfigId, kHintPackId)) {
                // The price of one hint, from the values before this document.
                if (item.amount > 0) Constants::oneHintPrice = item.priceInCoins / item.amount;
                else engine::Log::error(kTag, std::string(kHintPackId) + " has no hint amount; one hint keeps its price");
            }
            if (pack) settings.setString(pack->jsonKey, document);
        }
        if (!applied.empty()) {
            item.LoadFromJson(applied);
            // The controller holds its own copy of the item, which has to take the same document,
            // or the offer and the shop would work from different values.
            if (offer && offer->item.remoteConfigId == item.remoteConfigId) offer->item.LoadFromJson(applied);
        }
        if (offer && !offer->oldPriceProductID.empty()) oldPriceProducts.push_back(offer->oldPriceProductID);
    }
    // Registered after the walk: each adds to the items walked above.
    for (const std::string& product : oldPriceProducts) store->AddInAppWithInAppPurchaseKey(product);
}

// Overwrites the constants below without a test, so a key the backend leaves out takes its default
// from BuildDefaults if it has one there. It runs ahead of OnAudienceSegmentDataReady in step 6,
// because the segment depends on isUserInTier1Country.
void FirebaseCustomController::readSwitches(const platform::RemoteConfig& values) {
    Constants::noComic = values.getBool("noComic");
    Constants::showHintDragIcon = values.getBool("new_drag");
    Constants::battlePassEnabled = values.getBool("battlePassEnabled");
    Constants::rewardableBattlePassEnabled = values.getBool("rewardableBattlePassEnabled");
    Constants::useRuStorePurchases = values.getBool("ru_store_purchases");
    Constants::freeRewardBattlePassEnabled = values.getBool("freeRewardBattlePassEnabled");
    Constants::revoke_consent_settings_required = values.getBool("revoke_consent_settings_required");
    Constants::engagementFirstNotifTimeInDays = static_cast<int>(values.getNumber("engagementFirstNotifTimeInDays"));
    Constants::engagementSecondNotifTimeInDays = static_cast<int>(values.getNumber("engagementSecondNotifTimeInDays"));
    Constants::engagementThirdNotifTimeInDays = static_cast<int>(values.getNumber("engagementThirdNotifTimeInDays"));
    Constants::engagementFourthNotifTimeInDays = static_cast<int>(values.getNumber("engagementFourthNotifTimeInDays"));
    Constants::userIsChurn = values.getBool("userIsChurn");
    Constants::storyEnabled = values.getBool("story_enabled");
    Constants::cacheVideoAds = values.getBool("cache_video_ads");
    Constants::adsLoadingWaitTime = static_cast<float>(values.getNumber("ads_loading_wait_time"));
    Constants::ads_interstitial_starting_level = static_cast<int>(values.getNumber("ads_interstitial_starting_level"));
    Constants::hint_effect_enabled = values.getBool("hint_effect_enabled");
    Constants::needToUpdate = values.getBool("force_update");
    Constants::isUserInTier1Country = values.getBool("is_user_in_tier1_country");
    // This key and the next one get no default from BuildDefaults; has keeps the current threshold
    // and version name when nothing is served.
    if (values.has("ua_ads_revenue_treshold"))
        TaiChiController::SetRemoteThresholdCents(static_cast<std::int64_t>(values.getNumber("ua_ads_revenue_treshold")));
    if (values.has("analytics_test_version")) AnalyticsConstants::testVersionName = values.getString("analytics_test_version");
    // The launcher-icon timing document.
    if (IconWorkLifecycle* icons = IconWorkLifecycle::instance.get()) icons->LoadFromJson(values.getString("icon_changer_values"));
}

// The order carries dependencies: item documents and ad settings (step 1) and the shop order (step
// 4) are in before the store, the ads and the special offer are set up in step 5. Moving a set-up
// forward would start it on built-in values.
void FirebaseCustomController::ReadStep(int step, const platform::RemoteConfig& values) {
    switch (step) {
    case 1: {
        Constants::storyEnabledOnRemote = values.getBool("storyEnabledOnRemote");
        Constants::isDefaultLocation = values.getBool("isDefaultLocation");
        Constants::kinoa_enabled = values.getBool("kinoa_enabled");
        const bool cheats = values.getBool("cheat_active");
        // With cheat access the remote value works both ways, so false switches test ads off
        // again; without it isTestAds is not touched.
        if (CheatAccess::enabled()) Constants::isTestAds = cheats;
        else if (cheats) engine::Log::warning(kTag, "remote \"cheat_active\" is ignored outside test builds");
        readStoreItems(values);
        if (AdsManager* ads = AdsManager::instance.get()) ads->ReadRemoteConfig(values);
        break;
    }
    case 2: keepAssetDocuments(RemoteAssetDocuments::Kind::RewardBundle, rewardBundleIds, values); break;
    case 3:
        Constants::adsAppOpenBreakTime = static_cast<float>(values.getNumber("ads_appopen_breaktime"));
        break;
    case 4: {
        keepAssetDocuments(RemoteAssetDocuments::Kind::ShopOrder, shopOrderIds, values);
        const std::string inventory = values.getString("user_inventory");
        if (!inventory.empty()) {
            userInventoryDefaultsJson = inventory;
            if (EconomyManager* economy = EconomyManager::instance.get()) {
                economy->userInventoryDefaultsJson = inventory;
                economy->inventory.LoadInventory(inventory);
            }
        }
        ReadLevelOrder(values.getString(Constants::LevelsBlackListRemoteKey), values.getString(Constants::LevelsOrderRemoteKey));
        break;
    }
    case 5:
        if (MyIAPManager* store = MyIAPManager::instance.get()) store->InitInApps(true);
        if (AdsManager* ads = AdsManager::instance.get()) ads->InitializeAds();
        if (SpecialOfferController* offers = SpecialOfferController::instance.get()) offers->SetUpSpecialOffer();
        break;
    case 6:
        readSwitches(values);

        if (EconomyManager* economy = EconomyManager::instance.get())
            economy->battlePassRewards.LoadFromJson(values.getString(BattlePassRewards::remoteConfigId));
        if (SpecialOfferController* offers = SpecialOfferController::instance.get())
            offers->ReadRemoteDocuments(values.getString(SpecialOfferCoupon::kRunningFlag), values.getString(SpecialOfferDiscount::kRunningFlag));
        readLiveEventSettings(values.getString(LiveOpsData::remoteConfigId));
        LoadTopPayingDevicesFromRemote(values.getString("top_paying_devices"));
        if (CrossPromoController* promo = CrossPromoController::instance.get()) {
            const std::string document = values.getString(kCrossPromoDocument);
            // An empty document skips the read without a warning; the set-up below runs in each
            // case and uses whatever list is there.
            if (!document.empty() && !promo->crossPromoData.LoadFromJson(document))
                engine::Log::warning(kTag, "the cross-promotion document is not read; the shipped list serves");
            promo->SetUpCrossPromo();
        }
        OnAudienceSegmentDataReady();
        break;
    default: break;
    }
}

// Hands over the documents of all ids first and then lets the user of that kind refresh once: the
// shop sorters for ShopOrder, the wheel for the reward bundles. Empty texts are passed on too.
void FirebaseCustomController::keepAssetDocuments(RemoteAssetDocuments::Kind kind, const std::vector<std::string>& ids,
                                                  const platform::RemoteConfig& values) {
    for (const std::string& id : ids) RemoteAssetDocuments::keep(kind, id, values.getString(id));
    if (kind == RemoteAssetDocuments::Kind::ShopOrder) {
        if (MyIAPManager* store = MyIAPManager::instance.get()) store->RefreshShopSorters();
    } else if (SpinTheWheelDialog* wheel = SpinTheWheelDialog::instance.get()) {
        wheel->ApplyRemoteRewards();
    }
}

void FirebaseCustomController::readLiveEventSettings(const std::string& document) {
    LiveOpsController* liveOps = LiveOpsController::instance.get();
    if (!liveOps) return;
    // The list is tested after the load, and not the load itself, so entries that were there
    // before count as well if they are still in place.
    liveOps->liveOpsSettings.LoadFromJson(document);
    // Without a settings entry the event stays closed for the run.
    if (liveOps->liveOpsSettings.field.liveOpsList.empty()) {
        engine::Log::warning(kTag, "no live-event settings; the live event stays closed");
        return;
    }
    LiveOpsRemoteConfigLoaded();
}

// Sets the flags before the events, so a listener finds remoteDataFetched true. The session start
// is logged after onFetchCompletedEvent and before onFirstFetchCompletedEvent, with the user
// property set ahead of all three.
void FirebaseCustomController::finishRead() {
    remoteDataFetched = true;
    firebaseRemoteFetchCompleted = true;
    EventLoggingController* hub = EventLoggingController::instance.get();
    if (hub) hub->SetKinoaUserProperty(Constants::kinoa_enabled);
    onFetchCompletedEvent.raise();
    if (hub) hub->LogSessionStartNewEvent();
    onFirstFetchCompletedEvent.raise();
    // The session start the first fetch logs.
    OnAudienceSegmentSessionReady();
    if (!initInappCalled) {
        initInappCalled = true;
        Constants::canInitInapps = true;
    }
}

void FirebaseCustomController::LoadTopPayingDevicesFromRemote(const std::string& text) {
    audienceSegment.LoadTopPayingDevicesFromRemote(text);
}

void FirebaseCustomController::OnAudienceSegmentDataReady() {
    // The fetch hook doubles as the sign that both hooks are filled. They go in before the signal
    // is passed on, since passing it can run them at once.
    if (!audienceSegment.forceFetchWithDelay) {
        audienceSegment.setUserProperty = [](const std::string& name, const std::string& value) {
            if (EventLoggingController* hub = EventLoggingController::instance.get()) hub->SetUserProperty(name, value);
        };
        engine::Handle<FirebaseCustomController> self(this);
        audienceSegment.forceFetchWithDelay = [self](float seconds) {
            if (FirebaseCustomController* backend = self.get()) backend->CallForceFetchWithDelay(seconds);
        };
    }
    audienceSegment.OnAudienceSegmentDataReady();
}

void FirebaseCustomController::OnAudienceSegmentSessionReady() {
    audienceSegment.OnAudienceSegmentSessionReady(UserEarningsController::GetSessionsCount());
}

// Brings the game up on stored and built-in values. The ads are told that no remote values come
// before they are initialised, and store, ads and special offer keep the order of step 5.
// remoteDataFetched is not set here, so after a failed first fetch CallForceFetch goes on dropping
// requests.
void FirebaseCustomController::Fallback() {
    engine::Log::info(kTag, "Firebase: RemoteConfigFetchFailed");
    RemoteConfigUnavailable();
    if (AdsManager* ads = AdsManager::instance.get()) ads->RemoteConfigUnavailable();
    if (MyIAPManager* store = MyIAPManager::instance.get()) store->InitInApps(true);
    if (EconomyManager* economy = EconomyManager::instance.get()) economy->inventory.LoadInventory(userInventoryDefaultsJson);
    if (AdsManager* ads = AdsManager::instance.get()) ads->InitializeAds();
    if (SpecialOfferController* offers = SpecialOfferController::instance.get()) offers->SetUpSpecialOffer();
    if (CrossPromoController* promo = CrossPromoController::instance.get()) promo->SetUpCrossPromo(); // the shipped list
    if (const LiveOpsController* liveOps = LiveOpsController::instance.get(); liveOps && !liveOps->liveOpsSettings.field.liveOpsList.empty())
        LiveOpsRemoteConfigLoaded();
}

void FirebaseCustomController::CallForceFetch() {
    if (!remoteDataFetched) {
        engine::Log::info(kTag, "a forced fetch before the first read is dropped");
        return;
    }
    ForceFetchRemoteConfigData();
}

// Cancelling first leaves one pending fetch, timed from the last call: calls at 0 s and 1 s with a
// delay of 2 s give one fetch at 3 s.
void FirebaseCustomController::CallForceFetchWithDelay(float seconds) {
    cancelInvoke(kForceFetch);
    invoke(kForceFetch, seconds);
}

// Rereads far less than the first read: the app-open break time goes into its constant, and the
// event tells listeners that the fetch is through. The callback itself leaves store, offers and
// switches as they are.
void FirebaseCustomController::ForceFetchRemoteConfigData() {
    fetchThenActivate(
        [](FirebaseCustomController& self, const platform::RemoteConfig& values) {
            Constants::adsAppOpenBreakTime = static_cast<float>(values.getNumber("ads_appopen_breaktime"));
            if (EventLoggingController* hub = EventLoggingController::instance.get()) hub->SetKinoaUserProperty(Constants::kinoa_enabled);
            self.onFetchCompletedEvent.raise();
        },
        [](FirebaseCustomController&) { engine::Log::warning(kTag, "FIREBASE ForceFetchRemoteConfigData: Fetch failed"); });
}

void FirebaseCustomController::update() {
    // The flag stays set until initialized is true, so a request made early is served later.
    if (!startupStatics.fetchDataAsyncAAF || !initialized || instance.get() != this) return;
    // Cleared before the fetch, so a flag set while it runs starts another one.
    startupStatics.fetchDataAsyncAAF = false;
    FetchDataAsyncAAF();
}

// Rereads the special-offer shop items and the ad settings. Ads are initialised on success and on
// failure alike, so a failed fetch does not hold them back; this can follow the call made in step
// 5 or in Fallback.
void FirebaseCustomController::FetchDataAsyncAAF() {
    fetchThenActivate(
        [](FirebaseCustomController&, const platform::RemoteConfig& values) {
            engine::Log::info(kTag, "the fetch after the conversion data is read");
            if (MyIAPManager* store = MyIAPManager::instance.get())
                for (PurchasableItem& item : store->inApps) {
                    if (item.itemType != PurchasableItem::ItemType::SpecialOffer) continue;
                    const std::string document = values.getString(item.remoteConfigId);
                    if (document.empty()) continue;
                    // The store's price text is read from the store, not from the document.
                    const std::string price = item.priceText;
                    item.LoadFromJson(document);
                    // Put back just when the load left the text empty; a price text in the
                    // document wins.
                    if (item.priceText.empty()) item.priceText = price;
                }
            if (AdsManager* ads = AdsManager::instance.get()) {
                ads->ReadRemoteConfig(values);
                ads->InitializeAds();
            }
        },
        [](FirebaseCustomController&) {
            engine::Log::warning(kTag, "the fetch after the conversion data failed");
            if (AdsManager* ads = AdsManager::instance.get()) ads->InitializeAds();
        });
}

void FirebaseCustomController::FetchRemoteConfig() {
    fetchThenActivate(
        [](FirebaseCustomController& self, const platform::RemoteConfig& values) {
            self.ReadLevelOrder(values.getString(Constants::LevelsBlackListRemoteKey),
                                values.getString(Constants::LevelsOrderRemoteKey));
        },
        [](FirebaseCustomController& self) {
            engine::Log::warning(kTag, "remote configuration fetch failed");
            self.RemoteConfigUnavailable();
        });
}

// The two lists follow different rules. A valid black list replaces the stored one at each call,
// while the order is taken once: the first that parses is stored with the marker, and from then on
// the call reports completion without looking at the new order.
void FirebaseCustomController::ReadLevelOrder(const std::string& blackListValue, const std::string& levelOrderValue) {
    engine::SettingsStore& store = settingsStore();
    if (!blackListValue.empty()) {
        if (LevelsOrderList::Parse(blackListValue))
            store.setString(Constants::defaultLevelBlackList, blackListValue);
        else
            engine::Log::error(kTag, "remote black list is not a level list; the stored one stays: " +
                                         blackListValue.substr(0, 80));
    }

    if (store.hasKey(Constants::levelOrderFetchedVersion)) {
        orderCompleted();
        return;
    }
    if (levelOrderValue.empty()) {
        orderFailed();
        return;
    }
    if (!LevelsOrderList::Parse(levelOrderValue)) {
        // Not taken, so a corrected order can still be taken by a later fetch.
        engine::Log::error(kTag, "remote level order is not a level list; it is not taken: " +
                                     levelOrderValue.substr(0, 80));
        orderFailed();
        return;
    }
    // The marker makes later calls return early, so it is written after a successful parse and
    // together with the order it stands for.
    store.setString(Constants::levelOrderFetchedVersion, kFetchedMarker);
    store.setString(Constants::defaultLevelOrderVersion, levelOrderValue);
    store.save();
    orderCompleted();
}

// With an order stored by an earlier read nothing is reported; otherwise the level order is told
// that the fetch failed.
void FirebaseCustomController::RemoteConfigUnavailable() {
    if (!settingsStore().hasKey(Constants::levelOrderFetchedVersion)) orderFailed();
}

} // namespace game
