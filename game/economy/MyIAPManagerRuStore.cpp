/*
 * Runs the shop on the second store. It chooses the billing object and store to use, asks whether
 * purchases are available, copies the store's prices into MyIAPManager's catalogue, and passes
 * active subscriptions back to it as owned products. CanBuy passes only after Initialize has
 * received an Available answer. Store answers arrive in callbacks, which look the managers up
 * again instead of relying on them still existing. The catalogue and price list belong to
 * MyIAPManager; this class keeps its own cache of price texts so labels can be filled in again
 * without a new query.
 */
#include "game/economy/MyIAPManagerRuStore.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/text/FontLibrary.h"
#include "game/analytics/UserEarningsController.h"
#include "game/economy/EconomyAnalytics.h"
#include "game/economy/MyIAPManager.h"
#include "game/localization/LanguageManager.h"
#include "game/ui/LoadingPanel.h"
#include "platform/Services.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kSecondStoreTag = "RuStore";
using Answer = platform::PurchaseAvailability::Answer;

const char* flag(bool on) { return on ? "True" : "False"; }

} // namespace

void MyIAPManagerRuStore::awake() {
    // A duplicate destroys its whole game object and returns before touching the instance, so the
    // first manager stays registered.
    if (MyIAPManagerRuStore* other = instance.get(); other && other != this) {
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
}

void MyIAPManagerRuStore::onDestroy() {
    // The handler is removed only if Initialize added it.
    if (listening_)
        if (LanguageManager* languages = LanguageManager::instance.get()) languages->languageApplied.removeAll(this);
    // A duplicate being destroyed must not clear the surviving manager's registration.
    if (instance.get() == this) instance = nullptr;
}

// The device's own second store wins, whatever the constant says. Otherwise this manager's billing
// object serves, but only with the constant on and a store held; in other cases the result is
// null.
platform::SecondStore* MyIAPManagerRuStore::secondStore() const {
    if (platform::SecondStore* device = platform::services().secondStore.get()) return device;
    return EconomyConstants::useRuStorePurchases && store ? billing.get() : nullptr;
}

// Follows the same preference as secondStore() but does not look at the constant, so a non-null
// result alone does not mean the second store is in use. inUse() checks both.
std::shared_ptr<platform::Store> MyIAPManagerRuStore::purchaseStore() const {
    if (platform::services().secondStore) return platform::services().store;
    return store;
}

MyIAPManagerRuStore* MyIAPManagerRuStore::inUse() {
    MyIAPManagerRuStore* second = instance.get();
    return second && second->secondStore() && second->purchaseStore() ? second : nullptr;
}

// Reports through `done` whether purchases are available. Without a billing object it answers
// false at once, before returning.
void MyIAPManagerRuStore::Initialize(std::function<void(bool)> done) {
    engine::Log::info(kSecondStoreTag, "[RuStore] Initialize");
    // `listening_` keeps a repeated Initialize from adding the language handler twice, which would
    // fetch prices twice per language change.
    if (LanguageManager* languages = LanguageManager::instance.get(); languages && !listening_) {
        languages->languageApplied.add(this, &MyIAPManagerRuStore::onLanguageApplied);
        listening_ = true;
    }
    platform::SecondStore* billingCalls = secondStore();
    if (!billingCalls) {
        if (done) done(false);
        return;
    }
    // The sign-in answer is only logged.
    billingCalls->checkAuthorization([](bool authorized) {
        if (authorized) engine::Log::info(kSecondStoreTag, "[RuStore] User is authorized for purchases");
        else engine::Log::info(kSecondStoreTag, "[RuStore] GetUserAuthorizationStatus failed");
    });
    // The answer may come after this manager is destroyed, so the callback holds a handle rather
    // than `this`. In that case `done` is not called.
    engine::Handle<MyIAPManagerRuStore> self(this);
    billingCalls->checkAvailability([self, done = std::move(done)](const platform::PurchaseAvailability& answer) {
        MyIAPManagerRuStore* manager = self.get();
        if (!manager) return;
        switch (answer.answer) {
        case Answer::Available:
            engine::Log::info(kSecondStoreTag, "[RuStore] Purchases are available");
            // Only an Available answer sets isInitialized, and the other answers do not clear it.
            // purchaseAvailable follows the latest answer, which is why CanBuy needs both.
            manager->isInitialized = true;
            manager->purchaseAvailable = true;
            break;
        case Answer::Unavailable:
            engine::Log::warning(kSecondStoreTag, "[RuStore] Purchases not available");
            if (!answer.cause.empty()) LogRustoreError(answer.cause, "PurchaseAvailability result not available");
            manager->purchaseAvailable = false;
            break;
        case Answer::QueryFailed:
            LogRustoreError(answer.cause, "PurchaseAvailability failed");
            manager->purchaseAvailable = false;
            break;
        }
        if (done) done(manager->purchaseAvailable);
    });
}

std::string MyIAPManagerRuStore::priceLanguage() {
    const std::string tag = engine::FontLibrary::shared().languageTag(LanguageManager::ReturnCurrentLanguage());
    return tag.empty() ? std::string("en") : tag;
}

// Asks for every catalogue item that has a key and writes the answer into the owner's items and
// price list. A failed query leaves the prices and both finished flags as they were and raises no
// event.
void MyIAPManagerRuStore::FetchProducts() {
    MyIAPManager* manager = MyIAPManager::instance.get();
    platform::SecondStore* billingCalls = secondStore();
    if (!manager || !billingCalls) return;
    std::vector<std::string> ids;
    for (const PurchasableItem& item : manager->inApps)
        if (!item.inAppPurchaseKey.empty()) ids.push_back(item.inAppPurchaseKey);
    if (ids.empty()) return;
    engine::Handle<MyIAPManagerRuStore> self(this);
    billingCalls->fetchProducts(ids, priceLanguage(), [self](const platform::ProductQuery& query) {
        MyIAPManagerRuStore* second = self.get();
        MyIAPManager* owner = MyIAPManager::instance.get();
        if (!second || !owner) return;
        if (!query.ok) {
            LogRustoreError(query.error, "GetProducts failed");
            return;
        }
        for (const platform::Product& product : query.products) {
            // Cached even when no catalogue item matches, so ReapplyPrices can still label an item
            // added later.
            if (!product.id.empty()) second->cachedPriceTexts[product.id] = product.price;
            // The loop goes on after a match because several items may share one product id, and
            // each needs the price text.
            for (PurchasableItem& item : owner->inApps) {
                if (item.inAppPurchaseKey != product.id) continue;
                item.priceText = product.price;
                // The store counts in millionths: 149990000 becomes 149.99. Dividing as double
                // before narrowing to float avoids rounding the large integer first.
                const float number = static_cast<float>(static_cast<double>(product.priceMicros) / 1e6);
                const std::string currency = product.currency.empty() ? kDefaultCurrency : product.currency;
                // The old entry goes before the new one is added, so repeated fetches leave one
                // price per key instead of a stale one beside it.
                std::erase_if(owner->prices, [&](const MyIAPManager::InAppPrice& p) { return p.inAppId == item.inAppPurchaseKey; });
                owner->prices.push_back({item.inAppPurchaseKey, currency, number});
                UserEarningsController::addNewInAppPriceEvent.raise(item.inAppPurchaseKey, InAppPrice{number, currency});
                engine::Log::info(kSecondStoreTag, "[RuStore] Product info: " + product.id + ", price: " + product.price +
                                                       ", priceNumber: " + std::to_string(number) + ", currency: " + currency);
            }
        }
        // Both flags are set before the sorters and listeners run, so code that checks them during
        // the refresh sees the prices as ready.
        second->getPriceFinished = true;
        owner->getPriceFinished = true;
        owner->RefreshShopSorters();
        owner->OnPricesReady.raise();
    });
}

void MyIAPManagerRuStore::RefreshProducts() {
    // The flags are lowered before the query starts; lowering them afterwards could wipe out an
    // answer that came back immediately.
    getPriceFinished = false;
    if (MyIAPManager* manager = MyIAPManager::instance.get()) manager->getPriceFinished = false;
    FetchProducts();
}

// Restores only the price texts from the cache, without asking the store. Numeric prices and
// currencies are not changed, and items without a cached text keep what they have.
void MyIAPManagerRuStore::ReapplyPrices() {
    MyIAPManager* manager = MyIAPManager::instance.get();
    if (!manager || cachedPriceTexts.empty()) return;
    for (PurchasableItem& item : manager->inApps)
        if (auto cached = cachedPriceTexts.find(item.inAppPurchaseKey); cached != cachedPriceTexts.end()) item.priceText = cached->second;
    engine::Log::info(kSecondStoreTag, "[RuStore] ReapplyPrices done: " + std::to_string(cachedPriceTexts.size()) + " cached prices");
}

void MyIAPManagerRuStore::RestoreSubscriptions() {
    platform::SecondStore* billingCalls = secondStore();
    if (!billingCalls) return;
    billingCalls->fetchActiveSubscriptions([](const platform::SubscriptionQuery& query) {
        MyIAPManager* manager = MyIAPManager::instance.get();
        if (!manager) return;
        if (!query.ok) {
            LogRustoreError(query.error, "RestoreSubscriptions failed");
            return;
        }
        // Subscriptions without a product id are skipped, since nothing in the catalogue could be
        // matched to them.
        std::vector<std::string> owned;
        for (const platform::Subscription& s : query.active) {
            if (s.productId.empty()) continue;
            engine::Log::info(kSecondStoreTag, "[RuStore] Active subscription: " + s.productId + ", expires: " + s.expirationDate +
                                                   ", grace: " + flag(s.gracePeriodEnabled));
            owned.push_back(s.productId);
        }
        // This pass only logs the state of each non-consumable; the giving back happens in
        // RestoreOwnedProducts, which receives the list even when it is empty.
        for (const PurchasableItem& item : manager->inApps)
            if (item.purchaseType == PurchasableItem::PurchaseType::NonConsumable)
                engine::Log::info(kSecondStoreTag, "[RuStore] NonConsumable " + item.inAppPurchaseKey + ": " +
                                                       (std::count(owned.begin(), owned.end(), item.inAppPurchaseKey) ? "PURCHASED"
                                                                                                                      : "NOT_PURCHASED"));
        manager->RestoreOwnedProducts(owned);
    });
}

bool MyIAPManagerRuStore::CanBuy(const std::string& productId) const {
    if (isInitialized && purchaseAvailable) return true;
    engine::Log::error(kSecondStoreTag, std::string("[RuStore] Not initialized or purchases not available | isInitialized = ") +
                                            flag(isInitialized) + " | purchaseAvailable = " + flag(purchaseAvailable) + " (" +
                                            productId + ")");
    return false;
}

void MyIAPManagerRuStore::ShowBusy(bool show) const {
    if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->UILoaderState(show);
}

// A cancelled purchase is reported as a status and returns early, so it is not counted among the
// failures. Other results are sent by kind: a Network failure, for example, goes out as
// "rustore_network_error".
void MyIAPManagerRuStore::ReportFailure(const platform::Purchase& p) const {
    LogRustoreError(p.error, "Purchase failed callback for " + p.productId, p.productId);
    if (p.status == platform::PurchaseStatus::Canceled) {
        engine::Log::info(kSecondStoreTag, "[RuStore] Purchase cancelled: " + p.productId);
        EconomyAnalytics::PurchaseStatus("canceled", p.productId, "rustore");
        return;
    }
    std::string kind;
    switch (p.failure) {
    case platform::PurchaseFailure::Exception:
        engine::Log::error(kSecondStoreTag, "[RuStore] Purchase exception: " + p.productId + ", sandbox: False");
        kind = "rustore_purchase_exception";
        break;
    case platform::PurchaseFailure::Network:
        engine::Log::error(kSecondStoreTag, "[RuStore] Network error: " + p.productId + " - " + p.error);
        kind = "rustore_network_error";
        break;
    case platform::PurchaseFailure::Other:
        engine::Log::error(kSecondStoreTag, "[RuStore] Purchase failed: " + p.productId + " - " + p.error);
        kind = "rustore_error";
        break;
    }
    EconomyAnalytics::PurchaseFailedKind(p.productId, kind);
}

// An empty error is logged as "error is null". With the context "GetProducts failed", the error
// "timeout" and no product, the line reads "[RuStore] GetProducts failed: timeout".
void MyIAPManagerRuStore::LogRustoreError(const std::string& error, const std::string& context, const std::string& productId) {
    const std::string product = productId.empty() ? std::string() : " for " + productId;
    if (error.empty()) engine::Log::warning(kSecondStoreTag, "[RuStore] " + context + ": error is null" + product);
    else engine::Log::warning(kSecondStoreTag, "[RuStore] " + context + product + ": " + error);
}

void MyIAPManagerRuStore::onLanguageApplied(const std::string&) {
    // The labels follow the player's language.
    if (isInitialized && purchaseAvailable && inUse() == this) RefreshProducts();
}

} // namespace game
