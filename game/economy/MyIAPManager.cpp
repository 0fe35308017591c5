/*
 * Runs store purchases from connection to delivery, for the platform store or a second store
 * chosen at connect time. InitInApps raises a flag, update() connects, and FetchProducts then
 * reads prices and settles open orders. Results from a purchase call, the store's listener or
 * reconcile() meet in onPaid, which checks the signature, journals the order as Paid and queues
 * grant(). That marks it Granted, delivers, saves, and confirms to the store last. An order that
 * fails before confirmation therefore stays listed and can be taken up again.
 */
#include "game/economy/MyIAPManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/util/Utf.h"
#include "engine/util/Rounding.h"
#include "game/EngineAccess.h"
#include "game/economy/EconomyAnalytics.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/MyIAPManagerRuStore.h"
#include "game/economy/StoreHooks.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"
#include "platform/core/MainThread.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game {

namespace {

constexpr const char* kTag = "IAP";
using State = StoreOrderJournal::State;
using Type = PurchasableItem::ItemType;

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

void shopSpinner(bool show) { StoreHooks::busy(show); }

} // namespace

void MyIAPManager::awake() {
    // The first manager to wake keeps the role. The duplicate leaves instance alone, and start()
    // and onDestroy() compare against it so that a duplicate neither connects nor clears the real
    // one.
    if (MyIAPManager* other = instance.get(); other && other != this) {
        engine::Log::info(kTag, "a second store manager removes itself");
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
}

void MyIAPManager::start() {
    if (instance.get() != this) return;
    // A key that is already set is kept and the file is not read.
    if (!signer_.hasKey() && !receiptKeyFile.empty()) {
        engine::Catalogue* content = catalogue();
        if (content) {
            if (auto key = platform::ReceiptSigner::loadKey(content->contentDir() / receiptKeyFile)) signer_ = platform::ReceiptSigner(*key);
        } else {
            engine::Log::error(kTag, "no content folder: no receipt key, so no order can be granted");
        }
    }
    // Must come before connecting: order handling consults the journal to tell a new order from
    // one already granted.
    journal_.load();
    if (initOnStart) InitInApps(true);
}

void MyIAPManager::onDestroy() {
    // Queued callbacks hold a weak reference to the alive flag and test it before touching this
    // object, so clearing the flag turns results still on their way into no-ops.
    if (store_) store_->setOrderListener({});
    *alive_ = false;
    if (instance.get() == this) instance = nullptr;
}

// Null until connect() has chosen the second store, so the callers' null test doubles as the
// question of which store is in use.
MyIAPManagerRuStore* MyIAPManager::second() const { return secondInUse_ ? MyIAPManagerRuStore::instance.get() : nullptr; }

void MyIAPManager::update() {
    if (!initInapps) return;
    // Cleared before connecting so that one request leads to one attempt.
    initInapps = false;
    connect();
}

// Before a connection exists this merely asks update() for one. Afterwards a forced call fetches
// again, and while the store is still connecting it does nothing, because the connect callback
// fetches with the catalogue as it stands by then.
void MyIAPManager::InitInApps(bool forceFetch) {
    if (controllerCreated_) {
        if (forceFetch && storeConnected) {
            getPriceFinished = false;
            FetchProducts();
        }
        return;
    }
    getPriceFinished = false;
    initInapps = true;
}

// Builds the callback given to the store. fromCall is true for the answer to a purchase() call and
// false for the listener, which later decides whether a failure is shown. The purchase is copied
// into the posted task, and the alive flag is tested there, when the task runs.
std::function<void(const platform::Purchase&)> MyIAPManager::onMainThread(bool fromCall) {
    std::weak_ptr<bool> alive = alive_;
    return [this, alive, fromCall](const platform::Purchase& p) {
        platform::postToMainThread([this, alive, fromCall, p] {
            if (auto a = alive.lock(); a && *a) onPurchaseResult(p, fromCall);
        });
    };
}

// Chooses the store and installs the order listener before initialising, so orders reported during
// start-up are not missed.
void MyIAPManager::connect() {
    if (controllerCreated_) return;
    if (MyIAPManagerRuStore* secondStore = MyIAPManagerRuStore::inUse()) {
        // The second store: its availability check, no retries.
        secondInUse_ = true;
        store_ = secondStore->purchaseStore();
        controllerCreated_ = true;
        store_->setOrderListener(onMainThread(false));
        std::weak_ptr<bool> alive = alive_;
        secondStore->Initialize([this, alive](bool available) {
            auto a = alive.lock();
            if (!a || !*a) return;
            // Set whether or not the store is available: it records that an answer came, while
            // storeConnected records a usable store.
            storeAnswered_ = true;
            if (!available) return;
            storeConnected = true;
            FetchProducts();
        });
        return;
    }
    store_ = platform::services().store;
    controllerCreated_ = true;
    store_->setOrderListener(onMainThread(false));
    std::weak_ptr<bool> alive = alive_;
    store_->initialize([this, alive](bool ok) {
        platform::postToMainThread([this, alive, ok] {
            auto a = alive.lock();
            if (!a || !*a) return;
            storeAnswered_ = true;
            if (ok) {
                // A success gives back the full set of retries for a later connection.
                iapInitRetryCount = 0;
                storeConnected = true;
                engine::Log::info(kTag, "store connected");
                FetchProducts();
                return;
            }
            engine::Log::warning(kTag, "store connect failed");
            // Tested before counting up, so the counter stops at MAX_IAP_INIT_RETRIES and no
            // further routine is started.
            if (iapInitRetryCount >= MAX_IAP_INIT_RETRIES) {
                engine::Log::error(kTag, "Failed to initialize IAP after " + std::to_string(MAX_IAP_INIT_RETRIES) +
                                             " attempts. Non-consumable purchases may not restore automatically.");
                return;
            }
            ++iapInitRetryCount;
            engine::Log::info(kTag, "Retry attempt " + std::to_string(iapInitRetryCount) + "/" + std::to_string(MAX_IAP_INIT_RETRIES) +
                                        " in " + std::to_string(static_cast<int>(IAP_INIT_RETRY_DELAY)) + " seconds...");
            startRoutine(RetryAfterDelay(), "RetryConnect");
        });
    });
}

engine::Routine MyIAPManager::RetryAfterDelay() {
    co_await engine::WaitSeconds{IAP_INIT_RETRY_DELAY};
    // The abandoned store must stop reporting here, since connect() installs a listener on the
    // store it picks up next.
    if (store_) store_->setOrderListener({});
    store_.reset();
    // Without this reset connect() would return at its first line and the retry would do nothing.
    controllerCreated_ = false;
    storeConnected = false;
    connect();
}

void MyIAPManager::FetchProducts() {
    if (!store_) return;
    // The set serves the warning alone. Items sharing a product id stay in inApps, and matchOrder
    // chooses among them when an order arrives.
    std::set<std::string> declared;
    for (const PurchasableItem& item : inApps) {
        if (item.inAppPurchaseKey.empty()) continue;
        if (!declared.insert(item.inAppPurchaseKey).second)
            engine::Log::warning(kTag, "skipping duplicate product id '" + item.inAppPurchaseKey + "'");
    }
    if (MyIAPManagerRuStore* secondStore = second()) {
        secondStore->RefreshProducts();
        reconcile();
        secondStore->RestoreSubscriptions();
        return;
    }
    GetPrices();
    reconcile();
}

// Rebuilds the price list from the store's products. An item the store does not list gets no entry
// and keeps its earlier priceText.
void MyIAPManager::GetPrices() {
    if (MyIAPManagerRuStore* secondStore = second()) return secondStore->ReapplyPrices();
    if (!store_) return;
    const std::vector<platform::Product> products = store_->products();
    prices.clear();
    for (PurchasableItem& item : inApps) {
        auto product = std::find_if(products.begin(), products.end(), [&](const platform::Product& p) { return p.id == item.inAppPurchaseKey; });
        if (product == products.end()) continue;
        // Store prices come in millionths: 4990000 becomes 4.99. The division is done in double
        // and narrowed afterwards to limit rounding error.
        prices.push_back({product->id, product->currency, static_cast<float>(static_cast<double>(product->priceMicros) / 1e6)});
        item.priceText = product->price;
    }
    // Set before the event so that its listeners already find the prices marked as read.
    getPriceFinished = true;
    RefreshShopSorters();
    OnPricesReady.raise();
}

void MyIAPManager::RefreshShopSorters() { StoreHooks::pricesRead(gameObject()->world()); }

void MyIAPManager::AddInAppWithInAppPurchaseKey(const std::string& key) {
    // Compared without regard to case, unlike IsInappAdded: with "Coins_1" in the catalogue,
    // "coins_1" is not added again. Adding does not fetch prices; a call to InitInApps(true) does.
    for (const PurchasableItem& item : inApps)
        if (!item.inAppPurchaseKey.empty() && engine::equalsIgnoreCase(item.inAppPurchaseKey, key)) {
            engine::Log::info(kTag, "product " + key + " is in the catalogue already; not added");
            return;
        }
    PurchasableItem item;
    item.inAppPurchaseKey = key;
    item.amount = 100;
    inApps.push_back(item);
}

bool MyIAPManager::IsInappAdded(const std::string& key) const {
    return std::any_of(inApps.begin(), inApps.end(), [&](const PurchasableItem& i) { return i.inAppPurchaseKey == key; });
}

std::string MyIAPManager::GetInappPrice(const std::string& key) const {
    const PurchasableItem* item = GetPurchasableItem2(key);
    return item ? item->priceText : std::string();
}

// An unknown product gives 0, which GetDiscountInfo takes as no price.
float MyIAPManager::GetInAppPrice(const std::string& key) const {
    auto it = std::find_if(prices.begin(), prices.end(), [&](const InAppPrice& p) { return p.inAppId == key; });
    return it == prices.end() ? 0.0f : it->priceNumber;
}

// Gives the saving rounded to a step of 5 percent. From 4.99 down to 3.99 the saving is about
// 20.04 percent; divided by 5 that is 4.008, rounded to 4, giving "-20%". A missing price, or a
// current price not below the previous one, gives an empty string.
std::string MyIAPManager::GetDiscountInfo(const std::string& current, const std::string& previous) const {
    const double a = GetInAppPrice(current), b = GetInAppPrice(previous);
    if (b <= 0 || a <= 0) return {};
    const double p = (b - a) / b * 100.0;
    if (p <= 0) return {};
    return "-" + std::to_string(static_cast<long long>(engine::roundHalfEven(p / 5.0) * 5.0)) + "%";
}

// An explicit code in productCurrencyCodes wins over the one read with the price; USD is the
// fallback when neither is known.
std::string MyIAPManager::GetInAppCurrency(const std::string& key) const {
    if (auto it = productCurrencyCodes.find(key); it != productCurrencyCodes.end()) return it->second;
    auto it = std::find_if(prices.begin(), prices.end(), [&](const InAppPrice& p) { return p.inAppId == key; });
    return it == prices.end() ? std::string("USD") : it->localizedCurrencyCode;
}

bool MyIAPManager::IsProductAvailableForPurchase(const std::string& key) const {
    if (!IsInitialized() || !store_) return false;
    const auto products = store_->products();
    return std::any_of(products.begin(), products.end(), [&](const platform::Product& p) { return p.id == key; });
}

// Returns the first item with the key, as a pointer into inApps. Adding or erasing catalogue items
// can invalidate it, so use it at once or copy the item.
const PurchasableItem* MyIAPManager::GetPurchasableItem2(const std::string& key) const {
    auto it = std::find_if(inApps.begin(), inApps.end(), [&](const PurchasableItem& i) { return i.inAppPurchaseKey == key; });
    return it == inApps.end() ? nullptr : &*it;
}

// The first non-consumable in catalogue order stands for the ad removal in
// IsRemoveAdsInappEnabled, so the order of inApps matters if there are several.
const PurchasableItem* MyIAPManager::GetNonConsumableInapp() const {
    auto it = std::find_if(inApps.begin(), inApps.end(),
                           [](const PurchasableItem& i) { return i.purchaseType == PurchasableItem::PurchaseType::NonConsumable; });
    return it == inApps.end() ? nullptr : &*it;
}

bool MyIAPManager::IsRemoveAdsInappEnabled() const {
    const PurchasableItem* item = GetNonConsumableInapp();
    return item && item->enabled;
}

bool MyIAPManager::AreAnyNewInAppIdsFound(const std::vector<std::string>& ids) const {
    return std::any_of(ids.begin(), ids.end(), [&](const std::string& id) { return !id.empty() && !IsInappAdded(id); });
}

void MyIAPManager::InitNewSpecialOffersInapps(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (id.empty() || IsInappAdded(id)) continue;
        PurchasableItem item;
        item.itemType = Type::SpecialOffer_NewSystem;
        item.purchaseType = PurchasableItem::PurchaseType::Consumable;
        item.inAppPurchaseKey = id;
        // For the id "pack_a" this gives "new_special_offer_pack_a". Since it contains
        // "special_offer", StartInAppPurchase also counts the purchase as a special offer.
        item.remoteConfigId = "new_special_offer_" + id;
        inApps.push_back(item);
    }
    InitInApps(true);
}

void MyIAPManager::InitKinoaInapps(const std::vector<PurchasableItem>& items) {
    // The old Kinoa_Purchase items go first, so the new list replaces them and offers missing from
    // it disappear.
    std::erase_if(inApps, [](const PurchasableItem& i) { return i.itemType == Type::Kinoa_Purchase; });
    for (const PurchasableItem& item : items) {
        if (item.inAppPurchaseKey.empty() || item.itemType != Type::Kinoa_Purchase) continue;
        // A duplicate needs both the same product and the same remote id. Two offers may share a
        // product, and matchOrder tells them apart by remote id.
        const bool same = std::any_of(inApps.begin(), inApps.end(), [&](const PurchasableItem& i) {
            return i.inAppPurchaseKey == item.inAppPurchaseKey && i.remoteConfigId == item.remoteConfigId;
        });
        if (!same) inApps.push_back(item);
    }
    InitInApps(true);
}

void MyIAPManager::StartInAppPurchase(const PurchasableItem& item) {
    purchaseStartedFromClick = true;
    // One purchase runs at a time. A refused start deletes the pending offer key unless the
    // remembered purchase carries the same marker text, in which case the key still belongs to
    // that purchase.
    if (purchaseInProgress) {
        engine::Log::info(kTag, "StartInAppPurchase - Purchase already in progress, ignoring");
        // A dropped start must not leave its offer marker for a later grant.
        if (startsWith(item.additionalData, PurchasableItem::kNewOfferMarker) &&
            (!purchasableItemInfo || purchasableItemInfo->additionalData != item.additionalData))
            settingsStore().deleteKey(kPendingOfferKey);
        return;
    }
    purchaseInProgress = true;
    shopSpinner(true);
    // A copy, because the catalogue may be rebuilt while the store's dialog is open. Order
    // matching and the choice of failure dialog read it later.
    purchasableItemInfo = item;
    const Type t = item.itemType;
    // Affects the source named in analytics. For example, remote id "starter_pack" counts as a
    // special offer whatever the item type, while a plain coin item without such an id or marker
    // counts as "shop".
    const bool special = t == Type::SpecialOffer || t == Type::RVNonWatchers || t == Type::BckupOffer || t == Type::SpecialOffer_NewSystem ||
                         t == Type::NewSpecialOffer_Video || item.remoteConfigId.find("special_offer") != std::string::npos ||
                         item.remoteConfigId.find("starter_pack") != std::string::npos ||
                         startsWith(item.additionalData, PurchasableItem::kNewOfferMarker);
    currentPurchaseSource = special ? "special_offer" : "shop";
    inAppProcessStarted = true;
    // Started before the buy, so the lock is lifted even when the store does not answer.
    startRoutine(PurchaseTimeout(), "PurchaseTimeout");
    BuyProductID(item.inAppPurchaseKey);
}

// Releases the lock without cancelling the order. A result that comes later still goes through
// onPurchaseResult and can be granted.
engine::Routine MyIAPManager::PurchaseTimeout() {
    co_await engine::WaitRealSeconds{kPurchaseTimeoutSeconds};
    if (purchaseInProgress) {
        engine::Log::warning(kTag, "no store answer in 30 s; a new purchase may start");
        if (MyIAPManagerRuStore* secondStore = second()) secondStore->ShowBusy(false);
    }
    purchaseInProgress = false;
}

// Each refused check ends in PurchaseFailed, which lifts the purchase lock and hides the spinner;
// a plain return would leave both in place until the timeout.
void MyIAPManager::BuyProductID(const std::string& productId) {
    if (!IsInitialized() || !store_) {
        engine::Log::warning(kTag, "BuyProductID FAIL. Not initialized.");
        EconomyAnalytics::PurchaseStatus("failed", productId, "not_initialized");
        PurchaseFailed();
        return;
    }
    if (!IsProductAvailableForPurchase(productId)) {
        engine::Log::warning(kTag, "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        EconomyAnalytics::PurchaseStatus("failed", productId, "product_not_available");
        PurchaseFailed();
        return;
    }
    MyIAPManagerRuStore* secondStore = second();
    if (secondStore && !secondStore->CanBuy(productId)) {
        PurchaseFailed();
        return;
    }
    engine::Log::info(kTag, "Purchasing product asychronously: '" + productId + "'");
    // Set before the store is called because PurchaseFailed reads it to choose between the
    // ad-removal fallback and the ordinary failure dialog.
    startedNonConsumablePurchase = engine::equalsIgnoreCase(productId, "remove_ads");
    if (secondStore) secondStore->ShowBusy(true);
    store_->purchase(productId, onMainThread(true));
    if (purchaseStartedFromClick) EconomyAnalytics::PurchaseStatus("started", productId, "");
}

void MyIAPManager::onPurchaseResult(const platform::Purchase& p, bool fromCall) {
    MyIAPManagerRuStore* secondStore = second();
    if (secondStore && fromCall) secondStore->ShowBusy(false);
    switch (p.status) {
    case platform::PurchaseStatus::Succeeded: onPaid(p); return;
    case platform::PurchaseStatus::Pending: onPending(p); return;
    case platform::PurchaseStatus::Refunded: onRefunded(p); return;
    case platform::PurchaseStatus::Failed:
    case platform::PurchaseStatus::Canceled:
        // A failure from the listener does not answer a purchase begun here, so it must not end
        // one or open a dialog.
        if (!fromCall) return;
        engine::Log::info(kTag, "OnPurchaseFailed: " + p.productId + " reason: " + platform::purchaseStatusName(p.status));
        if (secondStore) {
            secondStore->ReportFailure(p);
            PurchaseFailed();
            return;
        }
        // The last argument differs by case: a cancellation reports where the purchase began, a
        // failure reports a fixed reason.
        EconomyAnalytics::PurchaseStatus(p.status == platform::PurchaseStatus::Canceled ? "canceled" : "failed", p.productId,
                                         p.status == platform::PurchaseStatus::Canceled ? currentPurchaseSource : "OnPurchaseFailed");
        PurchaseFailed();
        return;
    }
}

void MyIAPManager::onPending(const platform::Purchase& p) {
    if (!signer_.verify(p, "pending")) {
        engine::Log::error(kTag, "a pending order of " + p.productId + " has no valid store signature; ignored");
        endPurchase();
        return;
    }
    // Written at the first sighting only. A repeated pending report must not turn an order that is
    // already Paid or Granted back to Pending, nor send the analytics event twice.
    if (!journal_.state(p.transactionId)) {
        journal_.set(p.transactionId, p.productId, State::Pending);
        engine::Log::info(kTag, "Deferred IAP, Not bought yet! " + p.productId);
        EconomyAnalytics::PurchaseStatus("pending", p.productId, "");
    }
    endPurchase();
}

// The journal entry goes in either case, but goods already delivered are not taken back. An order
// the journal does not know takes the same branch as a pending one.
void MyIAPManager::onRefunded(const platform::Purchase& p) {
    const auto state = journal_.state(p.transactionId);
    if (state == State::Granted) {
        engine::Log::warning(kTag, "an order of " + p.productId + " was refunded after its grant; the grant stays");
    } else {
        engine::Log::info(kTag, "a pending order of " + p.productId + " was refunded; nothing granted");
        EconomyAnalytics::PurchaseStatus("failed", p.productId, "refunded");
    }
    journal_.remove(p.transactionId);
}

// Finds the catalogue item behind an order. If items "a" and "b" share a product and "b" was
// started, "a" is skipped and "b" returned. With no purchase remembered, as after a restart, the
// first item with the key is taken; it is also the fallback when no remote id matches.
const PurchasableItem* MyIAPManager::matchOrder(const std::string& productId) const {
    const PurchasableItem* started = purchasableItemInfo ? &*purchasableItemInfo : nullptr;
    for (const PurchasableItem& item : inApps) {
        if (item.inAppPurchaseKey != productId) continue;
        if (item.remoteConfigId.empty() || !started || item.remoteConfigId == started->remoteConfigId) return &item;
        engine::Log::info(kTag, "Skipping item with remoteConfigId '" + item.remoteConfigId + "' (expected '" + started->remoteConfigId +
                                    "') for product: " + productId);
    }
    return GetPurchasableItem2(productId);
}

void MyIAPManager::onPaid(const platform::Purchase& p) {
    if (!signer_.verify(p, "paid")) {
        engine::Log::error(kTag, "the receipt of an order of " + p.productId + " fails the signature check; nothing granted");
        EconomyAnalytics::PurchaseStatus("failed", p.productId, "invalid_receipt");
        // The failure dialog belongs to a purchase in progress. An order with a bad receipt found
        // while reconciling is just logged and reported.
        if (purchaseInProgress) PurchaseFailed();
        return;
    }
    const auto state = journal_.state(p.transactionId);
    if (state == State::Granted) {
        engine::Log::info(kTag, "an order of " + p.productId + " was granted before; confirmed only");
        confirm(p.transactionId);
        return;
    }
    const PurchasableItem* item = matchOrder(p.productId);
    if (!item) {
        engine::Log::warning(kTag, "Product '" + p.productId + "' not found in inApps list; the order waits unconfirmed");
        // Journaled as Paid and left unconfirmed, so a later reconcile can grant it once the
        // catalogue holds the product.
        journal_.set(p.transactionId, p.productId, State::Paid);
        endPurchase();
        return;
    }
    // The same order can arrive from the purchase call, the listener and reconcile before the
    // queued grant has run. The set lets one grant through; the journal cannot do this yet, as it
    // still says Paid.
    if (!granting_.insert(p.transactionId).second) return; // its grant is on its way
    journal_.set(p.transactionId, p.productId, State::Paid);
    // Copied because the grant runs later, when the pointer into inApps may no longer be valid.
    PurchasableItem granted = *item;
    // For a Kinoa_Purchase the item as it was started replaces the catalogue's copy, provided that
    // product and remote id agree.
    if (granted.itemType == Type::Kinoa_Purchase && purchasableItemInfo && purchasableItemInfo->itemType == Type::Kinoa_Purchase &&
        purchasableItemInfo->inAppPurchaseKey == p.productId && purchasableItemInfo->remoteConfigId == granted.remoteConfigId)
        granted = *purchasableItemInfo;
    // The grant runs on a frame of its own, as the store's results do.
    std::weak_ptr<bool> alive = alive_;
    platform::postToMainThread([this, alive, granted = std::move(granted), p] {
        if (auto a = alive.lock(); a && *a) grant(granted, p);
    });
}

void MyIAPManager::grant(const PurchasableItem& item, const platform::Purchase& p) {
    // Released at the start so that no early return below can block a later attempt at this order.
    granting_.erase(p.transactionId);
    const auto state = journal_.state(p.transactionId);
    if (state == State::Granted) {
        confirm(p.transactionId);
        return;
    }
    // onPaid wrote Paid before queueing this call. Any other state here, such as an entry removed
    // by a refund, means there is nothing left to deliver.
    if (state != State::Paid) return; // settled meanwhile
    EconomyManager* economy = EconomyManager::instance.get();
    if (!economy) {
        engine::Log::error(kTag, "no economy manager: the paid order of " + p.productId + " waits for the next start");
        endPurchase();
        return;
    }
    // Worked out before the flags below are cleared. An order recovered at start-up gives false
    // and so reports no completed purchase to analytics.
    const bool fromClick = purchaseStartedFromClick && purchasableItemInfo && purchasableItemInfo->inAppPurchaseKey == p.productId;
    startedNonConsumablePurchase = false;
    purchaseInProgress = false;
    purchaseStartedFromClick = false;
    inAppProcessStarted = false;
    shopSpinner(false);
    engine::SettingsStore& settings = settingsStore();
    // The Granted mark and the goods are written by one save.
    journal_.set(p.transactionId, p.productId, State::Granted, false);
    // Counted before delivery so that it goes into the same save. If nothing is delivered it is
    // put back: 4 becomes 5, then 4 again.
    const int purchasers = settings.getInt(kPurchasersCountKey, 0) + 1;
    settings.setInt(kPurchasersCountKey, purchasers);
    if (!economy->ItemPurchased(&item)) {
        // Paid goods that cannot be delivered are not given up: the order waits.
        journal_.set(p.transactionId, p.productId, State::Paid);
        settings.setInt(kPurchasersCountKey, purchasers - 1);
        settings.save();
        engine::Log::error(kTag, "the paid order of " + p.productId + " delivered nothing; it stays unconfirmed");
        return;
    }
    // Confirmation must wait for a successful save. Confirming first could leave a player without
    // the goods after a restart, with the store no longer listing the order.
    if (!settings.save()) {
        engine::Log::error(kTag, "the grant of " + p.productId + " could not be saved; the order stays unconfirmed");
        return;
    }
    engine::Log::info(kTag, "granted " + p.productId + " (" + engine::enumName(item.itemType) + ")");
    if (fromClick) EconomyAnalytics::PurchaseStatus("completed", p.productId, second() ? std::string("shop") : currentPurchaseSource);
    EconomyAnalytics::SetUserProperty("user_purchasers", std::to_string(purchasers));
    StoreHooks::granted();
    confirm(p.transactionId);
}

// The Granted mark stays until the store no longer lists the order, so a
// confirmation the store never got cannot lead to a second grant.
void MyIAPManager::confirm(const std::string& transactionId) {
    // With no store the call is skipped. The Granted mark remains, and the next reconcile that
    // sees the order confirms it.
    if (store_) store_->confirmPurchase(transactionId);
}

// Compares the store's open orders with the journal after each product fetch and on a manual
// restore. Paid orders are granted or confirmed, pending ones noted, owned products given back,
// and finished entries dropped.
void MyIAPManager::reconcile() {
    if (!store_) return;
    const std::vector<platform::Purchase> open = store_->pendingPurchases();
    std::set<std::string> listed;
    for (const platform::Purchase& p : open) {
        listed.insert(p.transactionId);
        if (p.status == platform::PurchaseStatus::Succeeded) {
            engine::Log::info(kTag, "Pending order granted (crash recovery): " + p.productId);
            // New grants are queued, not run here, so an order met in this pass is delivered after
            // reconcile has returned.
            onPaid(p);
        } else if (p.status == platform::PurchaseStatus::Pending) {
            onPending(p);
        }
    }
    restoreOwned();
    // Ids are collected first because removing entries while walking the journal would disturb the
    // iteration. An order confirmed in this pass is still in listed, so its entry stays until a
    // later pass; unlisted Paid and Pending entries are kept.
    std::vector<std::string> finished;
    for (const auto& [id, entry] : journal_.entries())
        if (!listed.count(id) && entry.state == State::Granted) finished.push_back(id);
    for (const std::string& id : finished) journal_.remove(id);
}

void MyIAPManager::restoreOwned() { RestoreOwnedProducts(store_->ownedProducts()); }

void MyIAPManager::RestoreOwnedProducts(const std::vector<std::string>& products) {
    EconomyManager* economy = EconomyManager::instance.get();
    if (!economy) return;
    for (const std::string& product : products) {
        const PurchasableItem* item = GetPurchasableItem2(product);
        // Consumables are passed over, since granting them again would hand out their goods a
        // second time.
        if (!item || item->purchaseType != PurchasableItem::PurchaseType::NonConsumable) continue;
        // Owned goods are given back once per install, without a dialog.
        if (economy->inventory.adsAreRemoved || !(item->removeAds || item->itemType == Type::DurableInApp)) continue;
        engine::Log::info(kTag, "CheckInappReward restored: " + product);
        economy->ItemPurchased(item);
    }
}

void MyIAPManager::RestorePurchases() {
    if (second()) return; // the second store restores when it connects
    // reconcile needs a connected store to ask for open orders and owned products.
    if (!IsInitialized()) {
        engine::Log::error(kTag, "RestorePurchases: IAP not initialized yet.");
        return;
    }
    settingsStore().setString("RestoredPurchase", "true");
    reconcile();
}

// Ends the wait quietly, for orders that are pending or lack a catalogue item. Unlike
// PurchaseFailed it shows no dialog and keeps the pending offer key, which a later grant may still
// need.
void MyIAPManager::endPurchase() {
    purchaseInProgress = false;
    shopSpinner(false);
    startedNonConsumablePurchase = false;
}

void MyIAPManager::PurchaseFailed() {
    engine::Log::info(kTag, "PurchaseFailed");
    purchaseInProgress = false;
    shopSpinner(false);
    inAppProcessStarted = false;
    // The offer the key refers to was not bought, so it must not be applied to a later grant.
    settingsStore().deleteKey(kPendingOfferKey);
    if (startedNonConsumablePurchase) {
        // Cleared before the early returns, so the next failure is not taken for an ad removal.
        startedNonConsumablePurchase = false;
        // The failed ad removal is offered as a no-banner period for a video instead, where one is ready.
        if (!second() && StoreHooks::offerForFailedAdRemoval()) return;
        if (UIManager::instance.get()) UIManager::Show(DialogIDs::UnsuccessfulPurchaseDialog);
        return;
    }
    purchaseStartedFromClick = false;
    // Has to run before the marker is cleared below, because the marker selects the new-offer
    // dialog.
    showFailureDialog();
    if (purchasableItemInfo && startsWith(purchasableItemInfo->additionalData, PurchasableItem::kNewOfferMarker))
        purchasableItemInfo->additionalData.clear();
}

// The offer marker is tested ahead of the remote id, so a marked item gets the new-offer dialog
// whatever its id. Ids are compared whole: "special_offer_temp" does not match "special_offer".
// With no item remembered, or no match, the general dialog is used.
void MyIAPManager::showFailureDialog() {
    DialogIDs id = DialogIDs::UnsuccessfulPurchaseDialog;
    if (purchasableItemInfo) {
        const PurchasableItem& s = *purchasableItemInfo;
        if (startsWith(s.additionalData, PurchasableItem::kNewOfferMarker)) id = DialogIDs::NewSpecialOfferUnsuccessfulPurchaseDialog;
        else if (s.remoteConfigId == "starter_pack") id = DialogIDs::StarterPackUnsuccessfulPurchaseDialog;
        else if (s.remoteConfigId == "special_offer") id = DialogIDs::SpecialOfferStandardUnsuccessfulPurchaseDialog;
        else if (s.remoteConfigId == "special_offer_temp") id = DialogIDs::SpecialOfferTempUnsuccessfulPurchaseDialog;
    }
    if (UIManager::instance.get()) UIManager::Show(id);
    else engine::Log::warning(kTag, "no dialog bus: the purchase failure is not shown");
}

} // namespace game
