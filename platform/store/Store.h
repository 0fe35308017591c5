#pragma once
// Store billing: the products on sale, purchases and purchases still
// pending. Results come back on the main thread, never inside the call.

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
};

enum class PurchaseStatus { Succeeded, Failed, Canceled, Pending };

inline const char* purchaseStatusName(PurchaseStatus s) {
    switch (s) {
    case PurchaseStatus::Succeeded: return "Succeeded";
    case PurchaseStatus::Failed: return "Failed";
    case PurchaseStatus::Canceled: return "Canceled";
    case PurchaseStatus::Pending: return "Pending";
    }
    return "?";
}

struct Purchase {
    std::string productId;
    std::string transactionId;
    PurchaseStatus status = PurchaseStatus::Failed;
    std::string error; // set when Failed
};

class Store {
public:
    virtual ~Store() = default;

    // Connects to the store; `done` gets whether it is usable.
    virtual void initialize(std::function<void(bool)> done) = 0;
    virtual std::vector<Product> products() const = 0;
    virtual void purchase(const std::string& productId, std::function<void(const Purchase&)> done) = 0;
    // Every purchase the game has not confirmed: paid ones and those the
    // store still holds as pending.
    virtual std::vector<Purchase> pendingPurchases() const = 0;
    // The game has granted the purchase; it leaves the pending list.
    virtual void confirmPurchase(const std::string& transactionId) = 0;
};

} // namespace platform
