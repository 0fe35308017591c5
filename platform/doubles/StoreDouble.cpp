/*
 * Plays a store whose orders live in `pending`. An order enters through purchase() or addOrder(),
 * is signed to match its status, and leaves through confirmPurchase() or through a settle() that
 * does not end in payment. Results go out through deliver(), either on a new thread or as a
 * Scripted delivery after purchaseDelayFrames; mutex_ guards `pending`, `confirmed` and the
 * listener.
 */
#include "platform/doubles/StoreDouble.h"

#include <algorithm>

namespace platform {

// Destroying a std::thread that is still joinable ends the program, so the threads are joined
// before threads_ goes.
StoreDouble::~StoreDouble() { joinThreads(); }

void StoreDouble::joinThreads() {
    for (std::thread& t : threads_)
        if (t.joinable()) t.join();
    threads_.clear();
}

void StoreDouble::initialize(std::function<void(bool)> done) {
    ++initializeCalls;
    initializeAnswer.answer(std::move(done));
}

void StoreDouble::sign(Purchase& p) const {
    // Only paid and pending orders carry a receipt. A refunded order loses the one it had, because
    // settle() signs again after changing the status.
    if (p.status != PurchaseStatus::Succeeded && p.status != PurchaseStatus::Pending) {
        p.receipt.clear();
        p.signature.clear();
        return;
    }
    p.receipt = ReceiptSigner::receipt(p.transactionId, p.productId, p.status == PurchaseStatus::Succeeded ? "paid" : "pending");
    p.signature = ReceiptSigner(forgeSignatures ? std::string("not-the-store-key-000") : signingKey).sign(p.receipt);
}

void StoreDouble::deliver(std::function<void()> work) {
    if (answerFromThread) {
        threads_.emplace_back(std::move(work));
        return;
    }
    Scripted{true, purchaseDelayFrames}.deliver(std::move(work));
}

Purchase StoreDouble::addOrder(const std::string& productId, PurchaseStatus status, const std::string& transactionId) {
    Purchase p;
    p.productId = productId;
    p.transactionId = transactionId.empty() ? "test-" + std::to_string(nextOrder_++) : transactionId;
    p.status = status;
    sign(p);
    std::lock_guard lock(mutex_);
    pending.push_back(p);
    return p;
}

void StoreDouble::purchase(const std::string& productId, std::function<void(const Purchase&)> done) {
    purchasesAsked.push_back(productId);
    Purchase p;
    p.productId = productId;
    p.transactionId = "test-" + std::to_string(nextOrder_++);
    p.status = purchaseOutcome;
    p.failure = failureKind;
    if (p.status == PurchaseStatus::Failed) p.error = "scripted failure";
    sign(p);
    // The order is in `pending` before the result goes out, so `done` can confirm it at once.
    if (p.status == PurchaseStatus::Succeeded || p.status == PurchaseStatus::Pending) {
        std::lock_guard lock(mutex_);
        pending.push_back(p);
    }
    deliver([done = std::move(done), p] {
        if (done) done(p);
    });
}

std::vector<Purchase> StoreDouble::pendingPurchases() const {
    std::lock_guard lock(mutex_);
    return pending;
}

void StoreDouble::confirmPurchase(const std::string& transactionId) {
    std::lock_guard lock(mutex_);
    confirmed.push_back(transactionId);
    std::erase_if(pending, [&](const Purchase& p) { return p.transactionId == transactionId; });
}

void StoreDouble::setOrderListener(std::function<void(const Purchase&)> listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void StoreDouble::settle(const std::string& transactionId, PurchaseStatus outcome) {
    Purchase settled;
    std::function<void(const Purchase&)> listener;
    {
        std::lock_guard lock(mutex_);
        auto it = std::find_if(pending.begin(), pending.end(), [&](const Purchase& p) { return p.transactionId == transactionId; });
        if (it == pending.end()) return;
        it->status = outcome;
        sign(*it);
        settled = *it;
        // A paid order stays pending until confirmPurchase(); any other outcome drops it here.
        if (outcome != PurchaseStatus::Succeeded) pending.erase(it);
        listener = listener_;
    }
    // The listener runs on a copy and outside the lock, since it may call confirmPurchase(), which
    // takes the same non-recursive mutex.
    deliver([listener, settled] {
        if (listener) listener(settled);
    });
}

} // namespace platform
