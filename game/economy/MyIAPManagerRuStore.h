#pragma once
// The second store's manager. Purchases go through the second store when
// the device's store is the second store (the profile names it) or
// Constants::useRuStorePurchases is set and `store` and `billing` are
// given; MyIAPManager decides once, when it connects. Orders then take the
// store manager's one road (verified, granted once through the economy,
// marked granted in the same save, then confirmed), and this manager adds
// what the second store does differently:
// - the availability check instead of the connect: available, the prices
//   are read and the store's orders and subscriptions restored; not, every
//   purchase fails at once with the failure dialog. Nothing retries;
// - price labels: the store writes them in the player's language (asked
//   again when the language changes), kept per product id across reads;
//   the price number is the store's amount, the currency "RUB" when the
//   store gives none;
// - subscriptions: each active one owns its product, granted again as an
//   owned product is (ads removed, the pass's durable item);
// - analytics: "completed" always with source "shop"; a cancel sends
//   "canceled" with source "rustore" and no failure; a failure sends
//   "failed" with the kind ("rustore_purchase_exception",
//   "rustore_network_error", "rustore_error") and reason "rustore";
// - the loading panel's busy indicator shows beside the shop spinner while
//   a purchase runs, and a failed ad removal shows the ordinary failure.
// The first instance is the one; a later one removes itself.

#include "game/economy/EconomyStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "platform/store/SecondStore.h"
#include "platform/store/Store.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace game {

class MyIAPManagerRuStore : public engine::Behaviour {
public:
    static inline engine::Handle<MyIAPManagerRuStore>& instance = economyStatics.secondStoreManager;
    static constexpr const char* kDefaultCurrency = "RUB";

    // With Constants::useRuStorePurchases: the second store, when the
    // device's store is another (one object serves both).
    std::shared_ptr<platform::Store> store;
    std::shared_ptr<platform::SecondStore> billing;

    bool isInitialized = false;
    bool purchaseAvailable = false;
    bool getPriceFinished = false;
    std::map<std::string, std::string> cachedPriceTexts; // product id -> the store's label

    void awake() override;
    void onDestroy() override;

    // The manager when purchases go through the second store now.
    static MyIAPManagerRuStore* inUse();
    std::shared_ptr<platform::Store> purchaseStore() const;
    platform::SecondStore* secondStore() const;

    // Logs and checks availability; `done` hears whether purchases are possible.
    void Initialize(std::function<void(bool)> done);
    void FetchProducts();
    // Prices read again (new offer products, another language).
    void RefreshProducts();
    void ReapplyPrices();
    void RestoreSubscriptions();

    // False (logged) while purchases are not possible.
    bool CanBuy(const std::string& productId) const;
    void ShowBusy(bool show) const;
    // A failed or cancelled purchase's log lines and analytics event.
    void ReportFailure(const platform::Purchase& p) const;
    static void LogRustoreError(const std::string& error, const std::string& context, const std::string& productId = {});

private:
    void onLanguageApplied(const std::string& language);
    static std::string priceLanguage();

    bool listening_ = false;
};

} // namespace game
