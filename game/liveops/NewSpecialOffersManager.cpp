/*
 * Runs the life of special offers, from the remote documents to expiry or purchase. A finished
 * fetch loads the offer catalogue and the ordered id list, restores saved times and purchases,
 * then activates offers. Activation starts the picture loading, and a separate routine prepares
 * the store products; both end in CheckIfOfferIsReady, so whichever finishes last makes a store
 * offer ready. activeOfferIds_ decides which offers count as active, and taking one out lets the
 * queue bring in the next. The closing part reports player behaviour as user properties and may
 * ask for a new fetch, which leads back to the start.
 */
#include "game/liveops/NewSpecialOffersManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/util/NumberFormat.h"
#include "game/EngineAccess.h"
#include "game/analytics/EventLoggingController.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/MyIAPManager.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/offers/NewSpecialOfferTrigger.h"
#include "platform/Services.h"
#include "platform/remoteconfig/RemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

namespace game {

namespace {

constexpr const char* kTag = "NewSpecialOffers";
using Offer = NewSpecialOfferData;
using Button = NewSpecialOfferData::OfferButtonType;

// Builds the settings key for one stored fact of an offer. Loading, saving, clearing and the
// tester reset share this form, so changing it would cut players off from purchases and times
// already stored.
std::string key(const std::string& id, const char* what) { return std::string(PurchasableItem::kNewOfferMarker) + id + what; }

// A stored time; 0 when absent or not a decimal number (logged).
int64_t storedTime(const std::string& k) {
    engine::SettingsStore& store = settingsStore();
    if (!store.hasKey(k)) return 0;
    const std::string text = store.getString(k);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: for "12a" from_chars reads 12 without an error, and just the end
    // pointer shows that text was left over.
    if (ec != std::errc() || end != text.data() + text.size()) {
        engine::Log::warning(kTag, "stored time " + k + " is not a number ('" + text + "'); read as none");
        return 0;
    }
    return value;
}

// Gates the forced fetch in SendSingleUserPropertyToFirebase; the properties themselves are sent
// during the tutorial too.
bool tutorialFinished() { return settingsStore().getInt(NewSpecialOffersManager::kTutorialKey, 0) == 1; }

// A stored counter one up, flushed at once.
int countUp(const char* counter) {
    engine::SettingsStore& store = settingsStore();
    // A missing counter reads as 0, so the first call stores and returns 1.
    const int value = store.getInt(counter, 0) + 1;
    store.setInt(counter, value);
    store.save();
    return value;
}

} // namespace

NewSpecialOffersManager::NewSpecialOffersManager() = default;
NewSpecialOffersManager::~NewSpecialOffersManager() = default;

// Whole seconds with the fraction cut off: 1,999,999 microseconds give 1. All offer windows are
// compared in this unit.
int64_t NewSpecialOffersManager::NowUnixSeconds() { return engine::Time::utcUnixMicros() / 1'000'000; }

void NewSpecialOffersManager::debug(const std::string& line) const {
    if (enableDebugLogs) engine::Log::info(kTag, line);
}

void NewSpecialOffersManager::awake() {
    // The first manager stays. A later one asks for its own game object to be destroyed and leaves
    // before touching the shared instance or loading a catalogue.
    if (NewSpecialOffersManager* other = instance.get(); other && other != this) {
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
    loadAuthoredCatalogue();
}

void NewSpecialOffersManager::loadAuthoredCatalogue() {
    // The authored file fills an empty catalogue and does not replace offers already present. A
    // remote document may load over it later.
    if (catalogueFile.empty() || !specialOffersSO.allOffers.empty()) return;
    engine::Catalogue* content = catalogue();
    if (!content) return;
    std::ifstream in(content->contentDir() / catalogueFile, std::ios::binary);
    if (!in) {
        engine::Log::info(kTag, "no authored offer catalogue at " + catalogueFile + "; remote configuration brings the offers");
        return;
    }
    specialOffersSO.LoadFromJson(std::string(std::istreambuf_iterator<char>(in), {}));
}

void NewSpecialOffersManager::start() {
    // A duplicate turned away in awake must not subscribe to the backend, or one fetch would be
    // processed twice.
    if (instance.get() != this) return;
    // The subscription stands apart from isInitialized: listening_ prevents a double one, and a
    // later start can still subscribe if the backend did not exist the first time.
    if (FirebaseCustomController* backend = FirebaseCustomController::instance.get(); backend && !listening_) {
        backend->onFetchCompletedEvent.add(this, &NewSpecialOffersManager::OnRemoteConfigFetchedFromFirebase);
        listening_ = true;
    }
    if (isInitialized) return;
    isInitialized = true;
    FirebaseCustomController* backend = FirebaseCustomController::instance.get();
    // A fetch that completed before the subscription raised its event without this manager, so its
    // result is picked up here.
    if (backend && backend->remoteDataFetched && FirebaseCustomController::firebaseRemoteFetchCompleted) OnRemoteConfigFetchedFromFirebase();
}

void NewSpecialOffersManager::onDestroy() {
    // The event holds a pointer to this object, so the subscription has to go before the object
    // does.
    if (FirebaseCustomController* backend = FirebaseCustomController::instance.get(); backend && listening_)
        backend->onFetchCompletedEvent.removeAll(this);
    listening_ = false;
    if (instance.get() == this) instance = nullptr;
}

void NewSpecialOffersManager::OnRemoteConfigFetchedFromFirebase() {
    // The documents come first, because processing reads the system switch, the offers and the id
    // list that they set.
    ApplyRemoteDocuments();
    ProcessRemoteConfig();
}

void NewSpecialOffersManager::ApplyRemoteDocuments() {
    const platform::RemoteConfig* config = platform::services().remoteConfig.get();
    if (!config) return;
    // The list is read under the name the configuration just loaded.
    if (!specialOffersSO.remoteConfigKey.empty() && config->has(specialOffersSO.remoteConfigKey))
        specialOffersSO.LoadFromJson(config->getString(specialOffersSO.remoteConfigKey));
    if (!specialOffersSO.remoteConfigOffersList.empty() && config->has(specialOffersSO.remoteConfigOffersList))
        activeOffersListSO.LoadFromJson(config->getString(specialOffersSO.remoteConfigOffersList));
}

void NewSpecialOffersManager::ProcessRemoteConfig() {
    // The switch is tested before anything else, so a disabled system neither loads player data
    // nor activates an offer.
    if (!specialOffersSO.systemEnabled) {
        engine::Log::info(kTag, "System is DISABLED via Remote Config - deactivating all offers");
        DeactivateAllOffers();
        return;
    }
    // Has to run before any activation: ActivateOffer decides by the purchase flag and the saved
    // times that are restored here.
    LoadPlayerData();
    failed_.clear(); // a new document may have mended them
    const std::vector<std::string> ids = activeOffersListSO.GetAllOfferIds();
    // An empty list is not taken as an order to remove offers; those already active run on. Store
    // preparation is not started on this path either.
    if (ids.empty()) {
        if (HasActiveOffer()) engine::Log::info(kTag, "Remote Config returned 0 offers, but keeping " + std::to_string(GetActiveOfferCount()) + " already active offer(s)");
        else engine::Log::info(kTag, "No valid offer IDs in Remote Config");
        return;
    }
    std::vector<std::string> dropped;
    // The ids to drop are gathered first because DeactivateOffer erases from activeOfferIds_ and
    // may append the next offer to it, which would break this loop. With A and B active and a list
    // of B and C, dropping A may already bring in C; the later ActivateOffer calls for B and C
    // then simply return false.
    for (const std::string& id : activeOfferIds_)
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) dropped.push_back(id);
    for (const std::string& id : dropped) DeactivateOffer(specialOffersSO.GetOfferByID(id), false);
    for (const std::string& id : ids)
        if (!id.empty()) ActivateOffer(id);
    const int64_t now = NowUnixSeconds();
    // An offer whose saved window is still open is activated even when the list does not name it.
    // With times 1000 to 4600 and now at 2000 it resumes; with an expiration of 0 the test 2000 <
    // 0 fails and it does not.
    for (Offer& offer : specialOffersSO.allOffers)
        if (!offer.wasPurchased && !GetActiveOfferByID(offer.offerID) && offer.activationTimestamp > 0 && now < offer.expirationTimestamp)
            ActivateOffer(offer.offerID);
    // Comes after the activations, since they fill inAppsIds and an empty list starts nothing.
    startStoreProductPreparation();
}

void NewSpecialOffersManager::LoadPlayerData() {
    // Stored data is read once per manager. A second pass would reset the runtime state of offers
    // that are already active.
    if (playerDataLoaded) {
        debug("player data already loaded");
        return;
    }
    playerDataLoaded = true;
    engine::SettingsStore& store = settingsStore();
    for (Offer& offer : specialOffersSO.allOffers) {
        // The reset comes first so that the stored values read below it stand. An absent purchase
        // key reads as not bought, and absent times read as 0.
        offer.ResetRuntimeState();
        offer.wasPurchased = store.getInt(key(offer.offerID, "_purchased"), 0) == 1;
        offer.activationTimestamp = storedTime(key(offer.offerID, "_activation_timestamp"));
        offer.expirationTimestamp = storedTime(key(offer.offerID, "_expiration_timestamp"));
    }
}

// Makes an offer active and starts its routines. True means that this call activated it; an
// unknown, bought, already active, failed or just expired offer gives false.
bool NewSpecialOffersManager::ActivateOffer(const std::string& offerId) {
    Offer* offer = specialOffersSO.GetOfferByID(offerId);
    if (!offer) {
        std::string known;
        for (size_t i = 0; i < specialOffersSO.allOffers.size(); ++i)
            known += (i ? ", " : "") + std::to_string(i) + ": " + specialOffersSO.allOffers[i].offerID;
        engine::Log::warning(kTag, "Offer '" + offerId + "' not found in catalogue (" + std::to_string(specialOffersSO.allOffers.size()) +
                                       " offers: " + known + ")");
        return false;
    }
    if (offer->wasPurchased || GetActiveOfferByID(offerId)) return false;
    if (failed_.count(offerId)) {
        debug("offer '" + offerId + "' could not be prepared in this run");
        return false;
    }
    const int64_t now = NowUnixSeconds();
    // A window counts as saved only when both times are above 0. Anything else leads to a new
    // window starting now.
    const bool validTimes = offer->activationTimestamp > 0 && offer->expirationTimestamp > 0;
    // The window closed while nobody was waiting for it. With an expiration of 4600 and now at
    // 5000, both times are set to 0 and this call refuses; the next call finds no valid times and
    // opens a new window.
    if (validTimes && now >= offer->expirationTimestamp) {
        offer->activationTimestamp = offer->expirationTimestamp = 0;
        SaveOfferTimestamps(*offer);
        debug("offer '" + offerId + "' expired while away; it starts afresh next time");
        return false;
    }
    // The flags and the id must be in place before the preparation starts, because it can run to
    // its end inside startRoutine and looks the offer up among the active ones.
    offer->isActive = true;
    offer->isReady = false;
    activeOfferIds_.push_back(offerId);
    CollectOfferIAPIds(*offer);
    if (!validTimes) {
        offer->activationTimestamp = now;
        // The end is the start plus the hours in seconds: 1.5 hours give 5400, so a start at
        // 1,700,000,000 ends at 1,700,005,400. A duration of 0 means no end; nothing is saved
        // then, and the next run begins with new times.
        if (offer->durationInHours > 0) {
            offer->expirationTimestamp = now + static_cast<int64_t>(offer->durationInHours * 3600.0f);
            SaveOfferTimestamps(*offer);
        } else {
            offer->expirationTimestamp = 0;
        }
    }
    debug("offer '" + offerId + "' activated");
    // A preparation that needs no file ends inside startRoutine.
    if (engine::RoutineHandle h = startRoutine(PrepareOfferAssets(offerId), "PrepareOfferAssets"); h.isRunning()) preparations_[offerId] = h;
    // A resumed offer waits just for the rest of its saved window. An expiration of 0 gets no
    // wait, so such an offer stays until something else deactivates it.
    if (offer->expirationTimestamp > 0) {
        if (offer->expirationTimestamp - now > 0) {
            expiryWaits_[offerId] = startRoutine(ExpiryWait(offerId, offer->expirationTimestamp), "ExpiryWait");
        } else if (offer->durationInHours > 0) {
            engine::Log::warning(kTag, "offer '" + offerId + "' has no time remaining; no expiry is scheduled");
        }
    }
    return true;
}

// Times are stored as decimal text, the form storedTime parses back. A saved 0 and a missing key
// both load as 0, so they mean the same to ActivateOffer.
void NewSpecialOffersManager::SaveOfferTimestamps(const Offer& offer) {
    engine::SettingsStore& store = settingsStore();
    store.setString(key(offer.offerID, "_activation_timestamp"), std::to_string(offer.activationTimestamp));
    store.setString(key(offer.offerID, "_expiration_timestamp"), std::to_string(offer.expirationTimestamp));
}

void NewSpecialOffersManager::ClearOfferTimestamps(const Offer& offer) {
    engine::SettingsStore& store = settingsStore();
    store.deleteKey(key(offer.offerID, "_activation_timestamp"));
    store.deleteKey(key(offer.offerID, "_expiration_timestamp"));
}

// Checks what the button type needs to work: a product id for a store offer, something to grant
// for a collecting one. A value outside the listed types falls past the switch and is refused.
bool NewSpecialOffersManager::ValidateOfferConfiguration(const Offer& offer) const {
    switch (offer.offerButtonType) {
    case Button::Billing:
        if (offer.iapProductId.empty()) engine::Log::error(kTag, "offer '" + offer.offerID + "' is a store offer without iapProductId");
        return !offer.iapProductId.empty();
    case Button::RewardedVideo:
    case Button::Close: return true;
    case Button::CollectResources:
        if (!offer.GrantsSomething()) engine::Log::error(kTag, "offer '" + offer.offerID + "' collects nothing");
        return offer.GrantsSomething();
    }
    engine::Log::error(kTag, "offer '" + offer.offerID + "' has an unknown button type");
    return false;
}

// The id is taken by value because the routine can outlive the caller's string.
engine::Routine NewSpecialOffersManager::PrepareOfferAssets(std::string offerId) {
    Offer* offer = specialOffersSO.GetOfferByID(offerId);
    if (!offer) co_return;
    if (!ValidateOfferConfiguration(*offer)) {
        engine::Log::warning(kTag, "offer '" + offerId + "' failed validation and is deactivated");
        failPreparation(offerId);
        co_return;
    }
    // The background is the one picture an offer cannot do without, so a missing link fails the
    // preparation before any loading starts.
    if (offer->backgroundImageUrl.empty()) {
        engine::Log::error(kTag, "offer '" + offerId + "' has no background image link");
        failPreparation(offerId);
        co_return;
    }
    // The three pictures load one after the other.
    const std::pair<std::string, std::shared_ptr<const engine::Texture> Offer::*> pictures[] = {
        {offer->backgroundImageUrl, &Offer::loadedBackgroundSprite},
        {offer->characterImageUrl, &Offer::loadedCharacterSprite},
        {offer->iconImageUrl, &Offer::loadedIconSprite}};
    // The table holds copies of the links, so later rounds do not depend on the offer pointer,
    // which may be stale after a wait. The member pointer tells which field receives the picture.
    for (const auto& [link, field] : pictures) {
        if (link.empty()) continue;
        auto result = std::make_shared<OfferImageLoader::Result>();
        co_await images.LoadImageFromURL(link, result);
        // The offer may have been deactivated during the load, so it is looked up again by id, and
        // the picture is dropped if it is no longer active.
        offer = GetActiveOfferByID(offerId);
        if (!offer) co_return;
        (*offer).*field = result->image;
        if (result->image) continue;
        // A failed background ends the offer. A failed character or icon leaves its field null and
        // loading goes on; an offer without an icon is then passed over by
        // GetActiveOfferWithIconAtIndex.
        if (field == &Offer::loadedBackgroundSprite) {
            engine::Log::error(kTag, "offer '" + offerId + "': the background image could not be loaded");
            failPreparation(offerId);
            co_return;
        }
        engine::Log::warning(kTag, "offer '" + offerId + "': an optional image could not be loaded");
    }
    // An entry in preparations_ means that pictures are still loading, and the store routine skips
    // such offers. It is erased before the check, so from here on the store routine can make this
    // offer ready if the store is the later one.
    preparations_.erase(offerId);
    CheckIfOfferIsReady(offer);
}

void NewSpecialOffersManager::failPreparation(const std::string& offerId) {
    // Called from the preparation itself, which must not be stopped here.
    preparations_.erase(offerId);
    // Must come before DeactivateOffer, which asks the queue for a next offer: without this mark
    // the queue could choose the same offer again and fail without end. ProcessRemoteConfig clears
    // the marks.
    failed_.insert(offerId);
    DeactivateOffer(specialOffersSO.GetOfferByID(offerId), false);
}

// The meeting point of picture loading and store preparation. An offer that is not complete is
// left as it is, without a retry here; the other side calls again when it finishes.
void NewSpecialOffersManager::CheckIfOfferIsReady(Offer* offer) {
    if (!offer || !offer->isActive) return;
    const bool imagesReady = offer->loadedBackgroundSprite != nullptr;
    bool storeReady = true;
    if (offer->offerButtonType == Button::Billing) {
        const MyIAPManager* iap = MyIAPManager::instance.get();
        // A store offer needs a connected store, a known price and an available product, and the
        // store routine must be done. With a loaded background but an empty price it stays not
        // ready.
        storeReady = !isInitializingIAPs && iap && iap->storeConnected && !iap->GetInappPrice(offer->iapProductId).empty() &&
                     iap->IsProductAvailableForPurchase(offer->iapProductId);
    }
    if (!imagesReady || !storeReady) return;
    // Set before the events go out, so listeners that query the manager already find the offer
    // ready.
    offer->isReady = true;
    debug("offer '" + offer->offerID + "' is ready");
    onSpecialOfferAvailable.raise();
    onSpecialOfferChanged.raise(offer->offerID);
}

// Waits for the end of one activation's window; expiresAt serves as the mark of that activation.
engine::Routine NewSpecialOffersManager::ExpiryWait(std::string offerId, int64_t expiresAt) {
    for (;;) {
        // The time left is worked out anew after each wait, because a float cannot hold every
        // large number of seconds. 16,777,217 becomes 16,777,216, and the second still missing is
        // waited for in the next round.
        const int64_t left = expiresAt - NowUnixSeconds();
        if (left <= 0) break;
        co_await engine::WaitSeconds{static_cast<float>(left)};
    }
    // Taken out before ExpireOffer, since the deactivation stops the routines found in the maps
    // and would otherwise stop this one in the middle of its work.
    expiryWaits_.erase(offerId);
    Offer* offer = GetActiveOfferByID(offerId);
    // A wait of an earlier activation never ends a fresh one.
    if (!offer || offer->expirationTimestamp != expiresAt) co_return;
    engine::Log::info(kTag, "Offer '" + offerId + "' expired");
    ExpireOffer(offer);
}

// Closes the window for good by deleting the saved times, but leaves the purchase flag alone. With
// its times at 0 the offer is eligible again, so the queue step inside DeactivateOffer may open a
// new window for it if the list still names it.
void NewSpecialOffersManager::ExpireOffer(Offer* offer) {
    if (!offer) return;
    debug("offer '" + offer->offerID + "' expires");
    offer->activationTimestamp = offer->expirationTimestamp = 0;
    ClearOfferTimestamps(*offer);
    DeactivateOffer(offer, false);
    onSpecialOfferExpired.raise();
}

// Stops whatever still runs for the offer and forgets both handles. A routine that leads here must
// first remove its own entry, as ExpiryWait and failPreparation do.
void NewSpecialOffersManager::stopOfferRoutines(const std::string& offerId) {
    for (auto* waits : {&expiryWaits_, &preparations_}) {
        auto it = waits->find(offerId);
        if (it == waits->end()) continue;
        if (it->second.isRunning()) stopRoutine(it->second);
        waits->erase(it);
    }
}

void NewSpecialOffersManager::DeactivateOffer(const std::string& offerId) {
    // An id that is not active is ignored, so no event is raised and the queue is not asked.
    if (GetActiveOfferByID(offerId)) DeactivateOffer(specialOffersSO.GetOfferByID(offerId), false);
}

// Ends the active state but keeps the saved times, so an offer taken out before its end can resume
// its window later.
void NewSpecialOffersManager::DeactivateOffer(Offer* offer, bool delayAssetCleanup) {
    if (!offer) return;
    const std::string id = offer->offerID;
    stopOfferRoutines(id);
    // With a delay the pictures outlive the deactivation for kAssetCleanupDelay; a purchase uses
    // this. Otherwise they are released at once.
    if (delayAssetCleanup) startRoutine(CleanupOfferAssetsDelayed(id, kAssetCleanupDelay), "CleanupOfferAssetsDelayed");
    else CleanupOfferAssets(*offer);
    offer->isActive = false;
    offer->isReady = false;
    // Later offers move up a place: taking A out of A, B, C makes B slot 0 and so the current
    // offer.
    activeOfferIds_.erase(std::remove(activeOfferIds_.begin(), activeOfferIds_.end(), id), activeOfferIds_.end());
    debug("offer '" + id + "' deactivated");
    onSpecialOfferChanged.raise(id);
    // Runs last, when this offer has already left its place. The next offer may fail at once and
    // lead back here; this ends because each failure adds an id that the queue then skips.
    TryActivateNextOfferFromQueue();
}

// Does not go through DeactivateOffer, which would refill the free places from the queue. The
// saved times stay, so windows go on running by the clock while the system is disabled.
void NewSpecialOffersManager::DeactivateAllOffers() {
    const std::vector<std::string> ids = activeOfferIds_;
    for (const std::string& id : ids) {
        Offer* offer = specialOffersSO.GetOfferByID(id);
        if (!offer) continue;
        stopOfferRoutines(id);
        CleanupOfferAssets(*offer);
        offer->isActive = false;
        offer->isReady = false;
        onSpecialOfferChanged.raise(id);
    }
    activeOfferIds_.clear();
    engine::Log::info(kTag, "All offers deactivated - system is disabled");
}

void NewSpecialOffersManager::TryActivateNextOfferFromQueue() {
    // The slot limit is checked here and not in ActivateOffer, so offers activated straight from
    // the remote list are not held back by it.
    if (GetActiveOfferCount() >= MAX_ICON_SLOTS) {
        debug("Cannot activate next offer - max active offers reached");
        return;
    }
    const int64_t now = NowUnixSeconds();
    // List order is priority: the first id that qualifies is tried and the search ends, whatever
    // ActivateOffer returns.
    for (const std::string& id : activeOffersListSO.offer_ids) {
        const Offer* offer = specialOffersSO.GetOfferByID(id);
        if (!offer || GetActiveOfferByID(id) || offer->wasPurchased || failed_.count(id)) continue;
        // An offer without a saved window qualifies, as does one whose window is still open. With
        // now at 5000, an expiration of 6000 passes and one of 4600 is skipped.
        if (offer->activationTimestamp <= 0 || offer->expirationTimestamp <= 0 || offer->expirationTimestamp > now) {
            ActivateOffer(id);
            return;
        }
    }
    debug("No more offers available in queue");
}

engine::Routine NewSpecialOffersManager::CleanupOfferAssetsDelayed(std::string offerId, float delay) {
    // The offer is looked up after the wait, by id, because a pointer taken before it might no
    // longer be valid.
    co_await engine::WaitSeconds{delay};
    Offer* offer = specialOffersSO.GetOfferByID(offerId);
    // An offer active again keeps the pictures it has meanwhile.
    if (offer && !offer->isActive) CleanupOfferAssets(*offer);
}

// Gives up this offer's share of each picture; a texture still held elsewhere lives on. Without a
// background the offer cannot become ready until it is prepared again.
void NewSpecialOffersManager::CleanupOfferAssets(Offer& offer) {
    offer.loadedBackgroundSprite.reset();
    offer.loadedCharacterSprite.reset();
    offer.loadedIconSprite.reset();
}

// Gathers the discount and regular product ids of activated offers, without blanks or repeats. Ids
// are not taken out when an offer ends.
void NewSpecialOffersManager::CollectOfferIAPIds(const Offer& offer) {
    for (const std::string* id : {&offer.discountIapProductId, &offer.iapProductId})
        if (!id->empty() && std::find(inAppsIds.begin(), inAppsIds.end(), *id) == inAppsIds.end()) inAppsIds.push_back(*id);
}

void NewSpecialOffersManager::startStoreProductPreparation() {
    // One store routine at a time is enough, since the running one compares inAppsIds again after
    // each round and takes in ids added meanwhile.
    if (inAppsIds.empty() || iapPreparationStarted_) return;
    iapPreparationStarted_ = true;
    iapRoutine_ = startRoutine(InitializeIAPsForAllOffers(), "InitializeIAPsForAllOffers");
}

engine::Routine NewSpecialOffersManager::InitializeIAPsForAllOffers() {
    isInitializingIAPs = true;
    if (!MyIAPManager::instance.get()) {
        engine::Log::warning(kTag, "MyIAPManager instance not found!");
        isInitializingIAPs = false;
        co_return;
    }
    // A vanished manager counts as ready, so the wait ends and the loop below can leave; otherwise
    // the routine would wait for as long as the manager is gone.
    const auto storeReady = [] {
        const MyIAPManager* iap = MyIAPManager::instance.get();
        return !iap || (iap->storeConnected && iap->getPriceFinished);
    };
    co_await engine::WaitUntil{storeReady};
    // Ids collected while this runs are taken too.
    for (;;) {
        // Fetched again in each round because the manager may have gone during the waits.
        MyIAPManager* iap = MyIAPManager::instance.get();
        if (!iap || !iap->AreAnyNewInAppIdsFound(inAppsIds)) break;
        iap->InitNewSpecialOffersInapps(inAppsIds);
        co_await engine::WaitSeconds{0.2f};
        co_await engine::WaitUntil{storeReady};
    }
    // Has to be cleared before the checks below, as CheckIfOfferIsReady turns down store offers
    // while it is set.
    isInitializingIAPs = false;
    iapPreparationStarted_ = false;
    // Covers store offers whose pictures were done first. Those still loading are skipped; their
    // own preparation makes the check when it ends.
    for (Offer* offer : GetActiveOffers())
        if (offer->offerButtonType == Button::Billing && !offer->isReady && !preparations_.count(offer->offerID)) CheckIfOfferIsReady(offer);
}

// Changes no state: readiness is settled at the end of InitializeIAPsForAllOffers.
void NewSpecialOffersManager::OnIAPsInitialized() { debug("IAPs initialized callback received"); }

// Returns the active offers in activation order, leaving out ids the catalogue does not know. The
// list is a new vector, so callers can go through it while offers are activated or deactivated.
std::vector<NewSpecialOfferData*> NewSpecialOffersManager::GetActiveOffers() {
    std::vector<Offer*> offers;
    for (const std::string& id : activeOfferIds_)
        if (Offer* offer = specialOffersSO.GetOfferByID(id)) offers.push_back(offer);
    return offers;
}

NewSpecialOfferData* NewSpecialOffersManager::GetCurrentActiveOffer() { return GetActiveOfferAtSlot(0); }

NewSpecialOfferData* NewSpecialOffersManager::GetActiveOfferByID(const std::string& offerId) {
    // Membership in activeOfferIds_ decides here, not the isActive flag.
    if (std::find(activeOfferIds_.begin(), activeOfferIds_.end(), offerId) == activeOfferIds_.end()) return nullptr;
    return specialOffersSO.GetOfferByID(offerId);
}

NewSpecialOfferData* NewSpecialOffersManager::GetActiveOfferAtSlot(int index) {
    if (index < 0 || index >= GetActiveOfferCount()) return nullptr;
    return specialOffersSO.GetOfferByID(activeOfferIds_[static_cast<size_t>(index)]);
}

bool NewSpecialOffersManager::HasEligibleOfferForPlacement(Placement placement) {
    for (const Offer* offer : GetActiveOffers()) {
        // A maxTimesToShow of 0 means no limit. With a limit of 3, an offer shown twice is still
        // eligible and one shown three times is not.
        const bool eligible = offer->autoTriggerType == placement && offer->isReady && !offer->wasPurchased &&
                              (offer->maxTimesToShow == 0 || offer->timesShown < offer->maxTimesToShow);
        debug("offer '" + offer->offerID + "' eligible for " + engine::enumName(placement) + ": " + (eligible ? "yes" : "no"));
        if (eligible) return true;
    }
    return false;
}

NewSpecialOfferData* NewSpecialOffersManager::GetActiveOfferWithIconAtIndex(int iconIndex) {
    if (iconIndex < 0 || iconIndex >= MAX_ICON_SLOTS) return nullptr;
    int count = 0;
    for (Offer* offer : GetActiveOffers()) {
        // iconIndex counts just the offers that pass this test, so icons have no gaps. An offer
        // must have been shown once to get an icon: if A has not been shown while B and C qualify,
        // index 0 gives B and index 1 gives C.
        if (!offer->isReady || offer->wasPurchased || !offer->loadedIconSprite || offer->timesShown < 1) continue;
        if (count++ == iconIndex) return offer;
    }
    return nullptr;
}

NewSpecialOfferData* NewSpecialOffersManager::GetSelectedOfferForDialog() {
    // A selection that is no longer active falls back to the first active offer, which is null
    // when there is none.
    if (Offer* selected = GetActiveOfferByID(selectedOfferIdForDialog)) return selected;
    return GetCurrentActiveOffer();
}

void NewSpecialOffersManager::MarkOfferAsShown(const std::string& offerId) {
    // Counted in memory; this call does not write the number to the settings store.
    if (Offer* offer = specialOffersSO.GetOfferByID(offerId)) ++offer->timesShown;
}

void NewSpecialOffersManager::MarkOfferAsPurchased(const std::string& offerId) {
    Offer* offer = specialOffersSO.GetOfferByID(offerId);
    if (!offer) {
        engine::Log::warning(kTag, "MarkOfferAsPurchased: offer '" + offerId + "' is not in the catalogue");
        return;
    }
    // Set before the deactivation below, because the queue step there would otherwise find the
    // bought offer eligible again.
    offer->wasPurchased = true;
    engine::SettingsStore& store = settingsStore();
    store.setInt(key(offerId, "_purchased"), 1);
    offer->activationTimestamp = offer->expirationTimestamp = 0;
    ClearOfferTimestamps(*offer);
    // The purchase is flushed before any events or routines follow, and also when the offer turns
    // out not to be active.
    store.save();
    if (GetActiveOfferByID(offerId)) {
        DeactivateOffer(offer, true);
        return;
    }
    std::string active;
    for (const std::string& id : activeOfferIds_) active += " " + id;
    engine::Log::warning(kTag, "bought offer '" + offerId + "' is not active (active:" + active + ")");
}

// Targeting signals.

void NewSpecialOffersManager::OnSessionStart() {
    // These three counters belong to one session, while the session and low balance counts are
    // kept in the settings store.
    sessionLevelCompletes = sessionRewardedAdsWatched = sessionInterstitialImpressions = 0;
    const int days = CheckEntryDay();
    const int sessions = countUp("user_session_count");
    engine::SettingsStore& store = settingsStore();
    const NewSpecialOffersSO& so = specialOffersSO;
    // The properties up to the flush are sent without asking for a fetch. The last one, after it,
    // asks once for the whole group.
    SendSingleUserPropertyToFirebase(so.userPropertySessionCount, std::to_string(sessions), false);
    SendSingleUserPropertyToFirebase(so.userPropertyLowBalance, std::to_string(store.getInt("user_low_balance", 0)), false);
    SendSingleUserPropertyToFirebase(so.userPropertyDaysSinceInstall, std::to_string(days), false);
    SendSingleUserPropertyToFirebase(so.userPropertyLevelCompletes, "0", false);
    SendSingleUserPropertyToFirebase(so.userPropertyRewardedAdsWatched, "0", false);
    SendSingleUserPropertyToFirebase(so.userPropertyInterstitialImpressions, "0", false);
    if (EventLoggingController* hub = EventLoggingController::instance.get(); hub && !hub->UserpropertiesList.empty()) hub->FlushProperties();
    SendSingleUserPropertyToFirebase(so.userPropertyLastPurchaseValue,
                                     engine::shortestNumberText(store.getFloat("user_last_purchase_value", 0.0f)), true);
}

// Counts the days on which a session started, not the days gone by: a first session on Monday and
// the next on Friday give 1. The same day, or a clock set back, returns the count unchanged.
int NewSpecialOffersManager::CheckEntryDay() {
    engine::SettingsStore& store = settingsStore();
    const engine::DateTime now = engine::Time::now();
    if (!store.hasKey("entryDay")) {
        store.setString("entryDay", now.toInvariantString());
        store.setInt("countDay", 0);
        return 0;
    }
    const auto entry = engine::DateTime::parseInvariant(store.getString("entryDay"));
    if (!entry) engine::Log::warning(kTag, "stored entryDay is not a date; the day counter moves on");
    // An unreadable date counts as a new day and is overwritten with the current one, so the
    // counter does not stay stuck on it.
    if (!entry || now.date() > entry->date()) {
        const int days = store.getInt("countDay", 0) + 1;
        store.setInt("countDay", days);
        store.setString("entryDay", now.toInvariantString());
        return days;
    }
    return store.getInt("countDay", 0);
}

void NewSpecialOffersManager::OnPurchaseMade(float usd) {
    // Stored so that OnSessionStart can report the value again in later sessions.
    settingsStore().setFloat("user_last_purchase_value", usd);
    SendSingleUserPropertyToFirebase(specialOffersSO.userPropertyLastPurchaseValue, engine::shortestNumberText(usd), true);
}

void NewSpecialOffersManager::OnRewardedAdWatched() {
    // The counter goes up before it is turned into text, so the value sent includes the ad just
    // watched.
    SendSingleUserPropertyToFirebase(specialOffersSO.userPropertyRewardedAdsWatched, std::to_string(++sessionRewardedAdsWatched), true);
}

void NewSpecialOffersManager::OnLevelComplete() {
    SendSingleUserPropertyToFirebase(specialOffersSO.userPropertyLevelCompletes, std::to_string(++sessionLevelCompletes), true);
}

void NewSpecialOffersManager::OnInterstitialAdShown() {
    SendSingleUserPropertyToFirebase(specialOffersSO.userPropertyInterstitialImpressions, std::to_string(++sessionInterstitialImpressions),
                                     true);
}

void NewSpecialOffersManager::OnLowBalance() {
    // This count lasts across sessions. The trigger is told afterwards, whether or not analytics
    // is enabled.
    SendSingleUserPropertyToFirebase(specialOffersSO.userPropertyLowBalance, std::to_string(countUp("user_low_balance")), true);
    if (NewSpecialOfferTrigger* trigger = NewSpecialOfferTrigger::instance.get()) trigger->SetPendingMissingBalanceOffer();
}

void NewSpecialOffersManager::OnAdsRemoved() {
    const EconomyManager* economy = EconomyManager::instance.get();
    // The inventory has to confirm the removal first; TestSimulateAdsRemoved sends the same
    // property without this check.
    if (!economy || !economy->inventory.adsAreRemoved) {
        engine::Log::warning(kTag, "OnAdsRemoved() called but adsAreRemoved is false! Skipping Firebase property.");
        return;
    }
    SendSingleUserPropertyToFirebase(specialOffersSO.userPropertyUserRemovedAds, "true", true);
}

// Sends one user property and, if asked, plans a fetch. With logging disabled it leaves early, so
// no fetch is planned either.
void NewSpecialOffersManager::SendSingleUserPropertyToFirebase(const std::string& name, const std::string& value, bool forceFetch) {
    EventLoggingController* analytics = EventLoggingController::instance.get();
    if (!analyticsStatics.firebaseLogEnabled || !analytics) {
        debug("Firebase logging is disabled!");
        return;
    }
    analytics->SetUserProperty(name, value);
    debug("User property sent - " + name + " : " + value + " forceFetch: " + (forceFetch ? "True" : "False"));
    // Signals that come close together share one fetch: the first starts the delay, and those
    // arriving while it is pending still send their values but start no second wait.
    if (!tutorialFinished() || !forceFetch || isForceFetchPending) return;
    startRoutine(RequestForceFetchWithDelay(kForceFetchDelay), "RequestForceFetchWithDelay");
}

engine::Routine NewSpecialOffersManager::RequestForceFetchWithDelay(float delay) {
    // Marks the request as pending for the whole delay and clears it after the call, so a later
    // signal can plan a new fetch.
    isForceFetchPending = true;
    co_await engine::WaitSeconds{delay};
    RequestForceFetch();
    isForceFetchPending = false;
}

void NewSpecialOffersManager::RequestForceFetch() {
    if (FirebaseCustomController* backend = FirebaseCustomController::instance.get()) backend->CallForceFetch();
    else engine::Log::warning(kTag, "FirebaseCustomController instance not found!");
}

// Tester operations.

void NewSpecialOffersManager::TestSimulateSessionCount() {
    // Raises the stored session counter itself, so the sessions that follow count on from the new
    // value.
    SendSingleUserPropertyToFirebase(specialOffersSO.userPropertySessionCount, std::to_string(countUp("user_session_count")), true);
}

void NewSpecialOffersManager::TestSimulateAdsRemoved() {
    SendSingleUserPropertyToFirebase(specialOffersSO.userPropertyUserRemovedAds, "true", true);
}

void NewSpecialOffersManager::TestSendUserProperty_DayX(int day) {
    SendSingleUserPropertyToFirebase(specialOffersSO.userPropertyDaysSinceInstall, std::to_string(day), true);
}

void NewSpecialOffersManager::TestDeletePrefsForOffesrs() {
    const NewSpecialOffersSO& so = specialOffersSO;
    const std::pair<const std::string*, const char*> zeroes[] = {
        {&so.userPropertyDaysSinceInstall, "0"}, {&so.userPropertyLevelCompletes, "0"}, {&so.userPropertyRewardedAdsWatched, "0"},
        {&so.userPropertyInterstitialImpressions, "0"}, {&so.userPropertyLastPurchaseValue, "0"}, {&so.userPropertyUserRemovedAds, "false"},
        {&so.userPropertySessionCount, "0"}, {&so.userPropertyLowBalance, "0"}};
    // Sent without a forced fetch, so the reset does not bring in new remote documents while the
    // offers are being cleared.
    for (const auto& [name, value] : zeroes) SendSingleUserPropertyToFirebase(*name, value, false);
    engine::SettingsStore& store = settingsStore();
    store.deleteKey("user_session_count");
    store.deleteKey("user_low_balance");
    sessionLevelCompletes = sessionRewardedAdsWatched = sessionInterstitialImpressions = 0;
    for (Offer& offer : specialOffersSO.allOffers) {
        // Goes through the whole catalogue, active or not. Routines are stopped first, so none
        // works on an offer being reset; DeactivateOffer is not used, as its queue step would
        // start another offer in the middle of this.
        stopOfferRoutines(offer.offerID);
        offer.isActive = offer.isReady = offer.wasPurchased = false;
        offer.activationTimestamp = offer.expirationTimestamp = 0;
        offer.timesShown = offer.triggerCallCounter = 0;
        for (const char* what : {"_purchased", "_activation_timestamp", "_expiration_timestamp"}) store.deleteKey(key(offer.offerID, what));
    }
    activeOfferIds_.clear();
    store.save();
    engine::Log::info(kTag, "all offer settings were cleared");
}

void NewSpecialOffersManager::TestShowActiveOffersInfo() {
    engine::Log::info(kTag, "=== ACTIVE OFFERS INFO ===");
    engine::Log::info(kTag, "Total active offers: " + std::to_string(GetActiveOfferCount()) + " (icon slots: " + std::to_string(MAX_ICON_SLOTS) + ")");
    const auto yes = [](bool b) { return std::string(b ? "True" : "False"); };
    // Numbers the printed lines and, still at 0 after the loop, shows that there was nothing to
    // print.
    int index = 0;
    for (const Offer* o : GetActiveOffers())
        engine::Log::info(kTag, "[" + std::to_string(index++) + "] '" + o->offerID + "' - Ready: " + yes(o->isReady) + ", Purchased: " +
                                    yes(o->wasPurchased) + ", TimesShown: " + std::to_string(o->timesShown) + "/" +
                                    std::to_string(o->maxTimesToShow) + ", TriggerCalls: " + std::to_string(o->triggerCallCounter) + "/" +
                                    std::to_string(o->triggerCount));
    if (index == 0) engine::Log::info(kTag, "No active offers!");
}

} // namespace game
