#pragma once
// A store for tests: the products and the outcome of each purchase are set
// by the test; every call is recorded.

#include "platform/doubles/Scripted.h"
#include "platform/store/Store.h"

namespace platform {

class StoreDouble : public Store {
public:
    // Script.
    Scripted initializeAnswer;
    std::vector<Product> offered;
    PurchaseStatus purchaseOutcome = PurchaseStatus::Succeeded;
    int purchaseDelayFrames = 0;
    // Record.
    int initializeCalls = 0;
    std::vector<std::string> purchasesAsked;
    std::vector<std::string> confirmed;
    std::vector<Purchase> pending;

    void initialize(std::function<void(bool)> done) override;
    std::vector<Product> products() const override { return offered; }
    void purchase(const std::string& productId, std::function<void(const Purchase&)> done) override;
    std::vector<Purchase> pendingPurchases() const override { return pending; }
    void confirmPurchase(const std::string& transactionId) override;
};

} // namespace platform
