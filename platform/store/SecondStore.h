#pragma once
// The second Android store's own calls, beside the Store calls every store
// answers (the object that serves these serves those too): whether the
// player is signed in to the store, whether purchases are possible at all
// (and why not), the products with the price labels the store writes in a
// language the caller names, and the player's active subscriptions.
// Answers come back on the main thread, never inside the call.

#include "platform/store/Store.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct PurchaseAvailability {
    enum class Answer { Available, Unavailable, QueryFailed };
    Answer answer = Answer::QueryFailed;
    std::string cause; // why not, when the store says
};

struct ProductQuery {
    bool ok = false;
    std::string error; // set when not ok
    // `price` is the store's label, `priceMicros` and `currency` its amount;
    // a currency the store left out is empty.
    std::vector<Product> products;
};

struct Subscription {
    std::string productId;
    std::string purchaseId;
    std::string expirationDate;
    bool gracePeriodEnabled = false;
};

struct SubscriptionQuery {
    bool ok = false;
    std::string error;
    std::vector<Subscription> active;
};

class SecondStore {
public:
    virtual ~SecondStore() = default;

    // Whether the player is signed in to the store; false also when the
    // question fails.
    virtual void checkAuthorization(std::function<void(bool authorized)> done) = 0;
    virtual void checkAvailability(std::function<void(const PurchaseAvailability&)> done) = 0;
    // The products of `ids` the store sells, once per id asked, labels in
    // `language` (a locale code such as "de" or "pt_BR").
    virtual void fetchProducts(const std::vector<std::string>& ids, const std::string& language,
                               std::function<void(const ProductQuery&)> done) = 0;
    virtual void fetchActiveSubscriptions(std::function<void(const SubscriptionQuery&)> done) = 0;
};

} // namespace platform
