#pragma once
// Store billing: the products on sale, purchases and purchases still
// pending. Results come back on the main thread, never inside the call,
// unless a store says otherwise (a test double may answer from another
// thread; callers hand results to the main thread themselves).
// Every order that is paid or waits for payment carries a receipt (text
// naming the order, the product and its state) and the store's signature of
// it; the buyer checks the signature before granting anything.

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct Product {
    std::string id;
    std::string title;
    std::string price; // as the store shows it, e.g. "0.99 EUR"
    long long priceMicros = 0;
    std::string currency;
    bool consumable = true; // false: bought once and owned for good
};

// Pending: the order exists but is not paid yet; it later becomes
// Succeeded (paid) or Refunded (the payment never came or was returned).
enum class PurchaseStatus { Succeeded, Failed, Canceled, Pending, Refunded };

inline const char* purchaseStatusName(PurchaseStatus s) {
    switch (s) {
    case PurchaseStatus::Succeeded: return "Succeeded";
    case PurchaseStatus::Failed: return "Failed";
    case PurchaseStatus::Canceled: return "Canceled";
    case PurchaseStatus::Pending: return "Pending";
    case PurchaseStatus::Refunded: return "Refunded";
    }
    return "?";
}

// The kind of a failed order, where the store tells it apart: the payment
// itself threw, the network failed, or anything else.
enum class PurchaseFailure { Other, Exception, Network };

struct Purchase {
    std::string productId;
    std::string transactionId;
    PurchaseStatus status = PurchaseStatus::Failed;
    std::string error;     // set when Failed
    std::string receipt;   // set for Succeeded and Pending orders
    std::string signature; // the store's signature of `receipt`
    PurchaseFailure failure = PurchaseFailure::Other; // set when Failed
};

class Store {
public:
    virtual ~Store() = default;

    // Connects to the store; `done` gets whether it is usable.
    virtual void initialize(std::function<void(bool)> done) = 0;
    virtual std::vector<Product> products() const = 0;
    virtual void purchase(const std::string& productId, std::function<void(const Purchase&)> done) = 0;
    // Every order the game has not confirmed: paid ones and those still
    // waiting for payment.
    virtual std::vector<Purchase> pendingPurchases() const = 0;
    // The game has granted the order; it leaves the pending list.
    virtual void confirmPurchase(const std::string& transactionId) = 0;
    // Products bought once (not consumable) that the player owns: their
    // orders were confirmed.
    virtual std::vector<std::string> ownedProducts() const = 0;
    // Orders that change state after their purchase call answered: a
    // pending order paid or refunded. One listener; empty removes it.
    virtual void setOrderListener(std::function<void(const Purchase&)> listener) = 0;
};

} // namespace platform
