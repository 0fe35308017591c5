#pragma once
// The store purchase manager: the catalogue of store items (`inApps`), the
// connection to the platform store (retried three times, 10 s apart), the
// prices read from the store's products, the price, discount and
// availability questions of the shop, and the road of one real-money
// purchase at a time. Every order is checked before anything is granted:
// its receipt must carry the store's signature under the receipt key (read
// from the key file `receiptKeyFile`, relative to the content folder; no
// key is built in) and name the order, its product and the paid state.
// Store results may come from any thread; they are handed to the main
// thread before they touch the game. A paid order is recorded in the order
// journal, granted through EconomyManager::ItemPurchased the next frame,
// marked granted in the same settings save as the grant, and only then
// confirmed to the store; orders waiting for payment are recorded and
// never granted until paid; a paid order without a catalogue item stays
// unconfirmed. At every connect the store's unconfirmed orders are
// reconciled with the journal, so a grant lost to a crash is made once on
// the next start and a grant already made is only confirmed. Receipts,
// signatures and transaction ids go neither to analytics nor to the log.
// An owned remove-ads product is given back at a connect only while ads are
// not removed on this install, and is not counted as a new purchase.
// When the device's store is the second store, or with
// Constants::useRuStorePurchases (read before the store starts) and the
// second store's manager holding one, the second store serves, decided at
// the connect; the road is the same (MyIAPManagerRuStore adds what that
// store does differently). The
// shop's purchase spinner shows from a purchase's start until its grant or
// failure.

#include "game/economy/EconomyStatics.h"
#include "game/economy/PurchasableItem.h"
#include "game/economy/StoreOrderJournal.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "platform/store/ReceiptSigner.h"
#include "platform/store/Store.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

class MyIAPManagerRuStore;

class MyIAPManager : public engine::Behaviour {
public:
    static constexpr int MAX_IAP_INIT_RETRIES = 3;
    static constexpr float IAP_INIT_RETRY_DELAY = 10.0f;
    static constexpr float kPurchaseTimeoutSeconds = 30.0f;
    static constexpr const char* kPurchasersCountKey = "user_purchasers_count";
    static constexpr const char* kPendingOfferKey = "pending_new_sp_offer_id";

    static inline engine::Handle<MyIAPManager>& instance = economyStatics.iapManager;

    struct InAppPrice {
        std::string inAppId;
        std::string localizedCurrencyCode;
        float priceNumber = 0;
    };

    std::vector<PurchasableItem> inApps;
    std::string receiptKeyFile = "config/store-key.json";
    // Start the store at start (the remote configuration would ask later).
    bool initOnStart = true;

    bool storeConnected = false;
    int iapInitRetryCount = 0;
    bool initInapps = false;
    bool getPriceFinished = false;
    bool purchaseInProgress = false;
    bool purchaseStartedFromClick = false;
    bool startedNonConsumablePurchase = false;
    bool inAppProcessStarted = false;
    std::string currentPurchaseSource = "shop";
    std::optional<PurchasableItem> purchasableItemInfo;
    std::vector<InAppPrice> prices;
    std::map<std::string, std::string> productCurrencyCodes;
    engine::Event<> OnPricesReady;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Tests and tools may set the key directly.
    void SetReceiptKey(const std::string& key) { signer_ = platform::ReceiptSigner(key); }
    bool HasReceiptKey() const { return signer_.hasKey(); }

    void InitInApps(bool forceFetch);
    bool IsInitialized() const { return controllerCreated_; }
    void FetchProducts();
    // Reads the store's prices, then re-sorts the shop pages that show.
    void GetPrices();
    // Switches every shown shop page sorter off and on, which sorts it again.
    void RefreshShopSorters();

    void AddInAppWithInAppPurchaseKey(const std::string& key);
    bool IsInappAdded(const std::string& key) const;
    std::string GetInappPrice(const std::string& key) const;
    float GetInAppPrice(const std::string& key) const;
    // "-40%"; empty when either price is unknown or there is no discount.
    std::string GetDiscountInfo(const std::string& current, const std::string& previous) const;
    std::string GetInAppCurrency(const std::string& key) const;
    bool IsProductAvailableForPurchase(const std::string& key) const;
    const PurchasableItem* GetPurchasableItem2(const std::string& key) const;
    const PurchasableItem* GetNonConsumableInapp() const;
    bool IsRemoveAdsInappEnabled() const;
    // Offer products: whether one of the non-empty ids is not in the
    // catalogue yet, and adding each missing one (then prices are read again).
    bool AreAnyNewInAppIdsFound(const std::vector<std::string>& ids) const;
    void InitNewSpecialOffersInapps(const std::vector<std::string>& ids);

    // Live-ops template buttons: their items replace the Kinoa_Purchase items
    // of an earlier delivery (then prices are read again). An order of such
    // an item started from its dialog is granted as the dialog sold it.
    void InitKinoaInapps(const std::vector<PurchasableItem>& items);

    void StartInAppPurchase(const PurchasableItem& item);
    void BuyProductID(const std::string& productId);
    void PurchaseFailed();
    // Asks the store for its unconfirmed orders again and settles them.
    void RestorePurchases();
    // Gives back owned products (not consumable) that are not granted on
    // this install: ad removal and durable items, without a dialog.
    void RestoreOwnedProducts(const std::vector<std::string>& products);
    bool IsPurchaseInProgress() const { return purchaseInProgress; }
    // The store answered that it cannot sell: the second store's
    // availability check said no, or the platform store's connect failed
    // (until a retry connects).
    bool IsStoreUnavailable() const { return storeAnswered_ && !storeConnected; }
    void RemoveAdsPurchased() {}

    const StoreOrderJournal& journal() const { return journal_; }

private:
    // The second store's manager when it serves this run's store.
    MyIAPManagerRuStore* second() const;
    void connect();
    engine::Routine RetryAfterDelay();
    engine::Routine PurchaseTimeout();
    void onPurchaseResult(const platform::Purchase& p, bool fromCall);
    void onPending(const platform::Purchase& p);
    void onPaid(const platform::Purchase& p);
    void onRefunded(const platform::Purchase& p);
    const PurchasableItem* matchOrder(const std::string& productId) const;
    void grant(const PurchasableItem& item, const platform::Purchase& p);
    void confirm(const std::string& transactionId);
    void reconcile();
    void restoreOwned();
    void endPurchase();
    void showFailureDialog();
    // Runs `work` on the main thread if this manager still exists then.
    std::function<void(const platform::Purchase&)> onMainThread(bool fromCall);

    platform::ReceiptSigner signer_;
    StoreOrderJournal journal_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<platform::Store> store_;
    std::set<std::string> granting_; // paid orders whose grant is posted
    bool controllerCreated_ = false;
    bool secondInUse_ = false;
    bool storeAnswered_ = false;
};

} // namespace game
