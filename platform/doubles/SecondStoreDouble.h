#pragma once
// The second store for tests: the Store calls are StoreDouble's, and the
// second store's own answers are scripted here; every question is recorded.
// A product's label is the one `labels` gives for the asked language and
// product id, else the product's `price`.

#include "platform/doubles/Scripted.h"
#include "platform/doubles/StoreDouble.h"
#include "platform/store/SecondStore.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

class SecondStoreDouble : public StoreDouble, public SecondStore {
public:
    struct ProductAsk {
        std::vector<std::string> ids;
        std::string language;
    };

    // Script.
    bool authorized = true;
    PurchaseAvailability availability{PurchaseAvailability::Answer::Available, ""};
    Scripted productsAnswer;      // failure: the product query fails
    Scripted subscriptionsAnswer; // failure: the subscription query fails
    std::map<std::string, std::map<std::string, std::string>> labels; // language -> product id -> label
    std::vector<Subscription> subscriptions;
    // Record.
    int authorizationChecks = 0;
    int availabilityChecks = 0;
    std::vector<ProductAsk> productAsks;
    int subscriptionAsks = 0;

    void checkAuthorization(std::function<void(bool)> done) override;
    void checkAvailability(std::function<void(const PurchaseAvailability&)> done) override;
    void fetchProducts(const std::vector<std::string>& ids, const std::string& language,
                       std::function<void(const ProductQuery&)> done) override;
    void fetchActiveSubscriptions(std::function<void(const SubscriptionQuery&)> done) override;
};

} // namespace platform
