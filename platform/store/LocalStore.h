#pragma once
// The store of a desktop run, from the profile's "store" section:
//   "products": [{"id", "title", "price", "priceMicros", "currency"}],
//   "purchaseOutcome": "succeed" | "fail" | "cancel" | "pending" (default succeed),
//   "outcomes": {"<product id>": outcome}, "available": bool (default true).
// Unknown products fail. Succeeded and pending purchases wait in the pending
// list until confirmed; nothing is kept across runs.

#include "platform/core/DeviceProfile.h"
#include "platform/store/Store.h"

#include <map>

namespace platform {

class LocalStore : public Store {
public:
    explicit LocalStore(const Json& section);

    void initialize(std::function<void(bool)> done) override;
    std::vector<Product> products() const override { return products_; }
    void purchase(const std::string& productId, std::function<void(const Purchase&)> done) override;
    std::vector<Purchase> pendingPurchases() const override { return pending_; }
    void confirmPurchase(const std::string& transactionId) override;

private:
    PurchaseStatus outcomeFor(const std::string& productId) const;

    std::vector<Product> products_;
    PurchaseStatus defaultOutcome_ = PurchaseStatus::Succeeded;
    std::map<std::string, PurchaseStatus> outcomes_;
    bool available_ = true;
    std::vector<Purchase> pending_;
    int nextTransaction_ = 1;
};

} // namespace platform
