#pragma once
// A store for tests: the products and the outcome of each purchase are set
// by the test; every call is recorded. Paid and pending orders are signed
// with `signingKey` (empty: unsigned); `forgeSignatures` signs them with a
// wrong key instead. `answerFromThread` delivers purchase results and
// settles from a thread of the double's own, as some billing libraries do.
// settle() turns a pending order into a paid or refunded one and tells the
// order listener.

#include "platform/doubles/Scripted.h"
#include "platform/store/ReceiptSigner.h"
#include "platform/store/Store.h"

#include <mutex>
#include <thread>

namespace platform {

class StoreDouble : public Store {
public:
    static constexpr const char* kTestKey = "test-receipt-key-0123456789";

    StoreDouble() = default;
    StoreDouble(const StoreDouble&) = delete;
    StoreDouble& operator=(const StoreDouble&) = delete;
    ~StoreDouble() override;

    // Script.
    Scripted initializeAnswer;
    std::vector<Product> offered;
    PurchaseStatus purchaseOutcome = PurchaseStatus::Succeeded;
    PurchaseFailure failureKind = PurchaseFailure::Other; // of a Failed outcome
    int purchaseDelayFrames = 0;
    std::string signingKey = kTestKey;
    bool forgeSignatures = false;
    bool answerFromThread = false;
    // Record.
    int initializeCalls = 0;
    std::vector<std::string> purchasesAsked;
    std::vector<std::string> confirmed;
    std::vector<Purchase> pending;
    std::vector<std::string> owned; // products bought once, scripted

    void initialize(std::function<void(bool)> done) override;
    std::vector<Product> products() const override { return offered; }
    void purchase(const std::string& productId, std::function<void(const Purchase&)> done) override;
    std::vector<Purchase> pendingPurchases() const override;
    void confirmPurchase(const std::string& transactionId) override;
    std::vector<std::string> ownedProducts() const override { return owned; }
    void setOrderListener(std::function<void(const Purchase&)> listener) override;

    // A pending order becomes paid (Succeeded) or Refunded.
    void settle(const std::string& transactionId, PurchaseStatus outcome);
    // An order the store holds from an earlier run (paid or pending); a
    // new transaction id unless one is given.
    Purchase addOrder(const std::string& productId, PurchaseStatus status, const std::string& transactionId = {});
    // Waits for every thread the double started.
    void joinThreads();

private:
    void sign(Purchase& p) const;
    void deliver(std::function<void()> work);

    mutable std::mutex mutex_;
    std::function<void(const Purchase&)> listener_;
    std::vector<std::thread> threads_;
    int nextOrder_ = 1;
};

} // namespace platform
