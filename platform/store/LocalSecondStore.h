#pragma once
// The second store of a desktop run, chosen by the profile's "store"
// section with "provider": "second". The section's products, outcomes,
// receipt key and settling are the local store's (LocalStore; its orders
// are kept in local-second-store-orders.json), and besides:
//   "availability": "available" | "unavailable" | "fails" (default
//       available): the answer of the availability check; anything but
//       available fails every purchase,
//   "unavailableCause": the cause an unavailable answer gives,
//   "authorized": whether the player is signed in to the store (default true),
//   "productsFail", "subscriptionsFail": the product or subscription query
//       fails (default false),
//   "subscriptions": [{"productId", "purchaseId", "expires", "grace"}], the
//       player's active subscriptions.
// A price label is the product's "price" text when it has one, else its
// priceMicros in its currency written as a store of the asked language
// writes it (PriceFormat).

#include "platform/core/DeviceProfile.h"
#include "platform/store/LocalStore.h"
#include "platform/store/SecondStore.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform {

class LocalSecondStore : public Store, public SecondStore {
public:
    explicit LocalSecondStore(const Json& section, const std::filesystem::path& dataDir = {},
                              const std::filesystem::path& contentDir = {}, const std::string& locale = "en");

    // Store.
    void initialize(std::function<void(bool)> done) override;
    std::vector<Product> products() const override { return orders_.products(); }
    void purchase(const std::string& productId, std::function<void(const Purchase&)> done) override {
        orders_.purchase(productId, std::move(done));
    }
    std::vector<Purchase> pendingPurchases() const override { return orders_.pendingPurchases(); }
    void confirmPurchase(const std::string& transactionId) override { orders_.confirmPurchase(transactionId); }
    std::vector<std::string> ownedProducts() const override { return orders_.ownedProducts(); }
    void setOrderListener(std::function<void(const Purchase&)> listener) override { orders_.setOrderListener(std::move(listener)); }

    // SecondStore.
    void checkAuthorization(std::function<void(bool)> done) override;
    void checkAvailability(std::function<void(const PurchaseAvailability&)> done) override;
    void fetchProducts(const std::vector<std::string>& ids, const std::string& language,
                       std::function<void(const ProductQuery&)> done) override;
    void fetchActiveSubscriptions(std::function<void(const SubscriptionQuery&)> done) override;

private:
    static PurchaseAvailability readAvailability(const Json& section);
    // The section as the order keeper reads it: purchases fail unless available.
    static Json withAvailability(const Json& section, const PurchaseAvailability& availability);

    PurchaseAvailability availability_;
    bool authorized_ = true;
    bool productsFail_ = false;
    bool subscriptionsFail_ = false;
    std::map<std::string, std::string> labels_; // the products' own "price" texts
    std::vector<Subscription> subscriptions_;
    LocalStore orders_;
};

} // namespace platform
