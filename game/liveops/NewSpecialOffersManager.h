#pragma once
// Runs the remote-configured special offers. After every completed remote
// fetch it reads the two offer documents into the catalogue and the id
// list, then activates the listed offers (drops those no longer listed,
// unless their stored time still runs), keeps each offer's activation and
// expiry time in the settings store so a running offer survives a restart,
// expires offers when their time is up (each wait is cancelled when its
// offer leaves the list, and checks the stored expiry before it expires
// anything), refills the active set from the list, and brings each active
// offer to ready: configuration check, its pictures (OfferImageLoader) and,
// for store offers, a priced and purchasable product. Changes are announced
// by three events. Also the offer targeting signals: counters sent as
// analytics user properties, then one forced fetch 0.5 s after the first
// signal of a burst (none during the first room's tutorial).
// The active list holds offer ids; offers are the catalogue's records.
// Main thread only; log lines start "NewSpecialOffers: ".

#include "game/liveops/LiveOpsStatics.h"
#include "game/offers/NewSpecialOffersListSO.h"
#include "game/offers/NewSpecialOffersSO.h"
#include "game/offers/OfferImageLoader.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {

class NewSpecialOffersManager : public engine::Behaviour {
public:
    using Offer = NewSpecialOfferData;
    using Placement = NewSpecialOfferData::PlacementType;
    static constexpr int MAX_ICON_SLOTS = 3;
    static constexpr float kAssetCleanupDelay = 0.5f;
    static constexpr float kForceFetchDelay = 0.5f;
    static constexpr float kIapRetryLimitSeconds = 20.0f;
    static constexpr const char* kTutorialKey = "isDiaryButtonActive";

    static inline engine::Handle<NewSpecialOffersManager>& instance = liveOpsStatics.newSpecialOffersManager;

    NewSpecialOffersSO specialOffersSO;
    NewSpecialOffersListSO activeOffersListSO;
    // The authored catalogue, a configuration document in the content folder.
    std::string catalogueFile = "config/offers.json";
    bool enableDebugLogs = false;
    std::string selectedOfferIdForDialog;
    bool isInitialized = false;
    bool playerDataLoaded = false;
    int sessionLevelCompletes = 0;
    int sessionRewardedAdsWatched = 0;
    int sessionInterstitialImpressions = 0;
    std::vector<std::string> inAppsIds; // product ids of activated offers; only grows
    bool isInitializingIAPs = false;
    bool isForceFetchPending = false;
    OfferImageLoader images;

    engine::Event<> onSpecialOfferAvailable;
    engine::Event<> onSpecialOfferExpired;
    engine::Event<std::string> onSpecialOfferChanged;

    NewSpecialOffersManager();
    ~NewSpecialOffersManager() override;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Offer lifecycle.
    void OnRemoteConfigFetchedFromFirebase();
    // Reads the two offer documents from remote configuration.
    void ApplyRemoteDocuments();
    void ProcessRemoteConfig();
    bool ActivateOffer(const std::string& offerId);
    void DeactivateOffer(const std::string& offerId);
    void DeactivateOffer(Offer* offer, bool delayAssetCleanup);
    void DeactivateAllOffers();
    void ExpireOffer(Offer* offer);
    void TryActivateNextOfferFromQueue();
    bool ValidateOfferConfiguration(const Offer& offer) const;
    void CheckIfOfferIsReady(Offer* offer);
    void SaveOfferTimestamps(const Offer& offer);
    void ClearOfferTimestamps(const Offer& offer);
    void LoadPlayerData();
    void CollectOfferIAPIds(const Offer& offer);
    void CleanupOfferAssets(Offer& offer);
    void OnIAPsInitialized();

    // Queries.
    std::vector<Offer*> GetActiveOffers();
    Offer* GetCurrentActiveOffer();
    Offer* GetActiveOfferByID(const std::string& offerId);
    Offer* GetActiveOfferAtSlot(int index);
    bool HasActiveOffer() const { return !activeOfferIds_.empty(); }
    int GetActiveOfferCount() const { return static_cast<int>(activeOfferIds_.size()); }
    bool HasEligibleOfferForPlacement(Placement placement);
    Offer* GetActiveOfferWithIconAtIndex(int iconIndex);
    void SetSelectedOfferForDialog(const std::string& offerId) { selectedOfferIdForDialog = offerId; }
    Offer* GetSelectedOfferForDialog();
    void MarkOfferAsShown(const std::string& offerId);
    void MarkOfferAsPurchased(const std::string& offerId);
    bool IsPreparingStoreProducts() const { return static_cast<bool>(iapRoutine_); }

    // Targeting signals.
    void OnSessionStart();
    void OnPurchaseMade(float usd);
    void OnRewardedAdWatched();
    void OnLevelComplete();
    void OnInterstitialAdShown();
    void OnLowBalance();
    void OnAdsRemoved();
    int CheckEntryDay();
    void SendSingleUserPropertyToFirebase(const std::string& name, const std::string& value, bool forceFetch);
    void RequestForceFetch();

    // Tester operations (the offer debug dialog).
    void SetPurchaseToZero() { OnPurchaseMade(0.0f); }
    void TestSimulatePurchase_299() { OnPurchaseMade(2.99f); }
    void TestSimulatePurchase_999() { OnPurchaseMade(9.99f); }
    void TestSimulateLevelComplete() { OnLevelComplete(); }
    void TestSimulateRewardedAdWatched() { OnRewardedAdWatched(); }
    void TestSimulateLowBalance() { OnLowBalance(); }
    void TestSimulateSessionCount();
    void TestSimulateAdsRemoved();
    void TestSendUserProperty_DayX(int day);
    void TestDeletePrefsForOffesrs();
    void TestShowActiveOffersInfo();

    static int64_t NowUnixSeconds();

private:
    engine::Routine PrepareOfferAssets(std::string offerId);
    engine::Routine ExpiryWait(std::string offerId, int64_t expiresAt);
    engine::Routine CleanupOfferAssetsDelayed(std::string offerId, float delay);
    engine::Routine InitializeIAPsForAllOffers();
    engine::Routine RequestForceFetchWithDelay(float delay);
    void startStoreProductPreparation();
    void loadAuthoredCatalogue();
    void stopOfferRoutines(const std::string& offerId);
    void failPreparation(const std::string& offerId);
    void debug(const std::string& line) const;
    bool listening_ = false;

    std::vector<std::string> activeOfferIds_;
    std::map<std::string, engine::RoutineHandle> expiryWaits_, preparations_;
    std::set<std::string> failed_; // offers whose preparation failed in this run
    engine::RoutineHandle iapRoutine_;
    bool iapPreparationStarted_ = false;
};

} // namespace game
