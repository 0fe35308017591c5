#include "platform/doubles/StoreDouble.h"

#include <algorithm>

namespace platform {

void StoreDouble::initialize(std::function<void(bool)> done) {
    ++initializeCalls;
    initializeAnswer.answer(std::move(done));
}

void StoreDouble::purchase(const std::string& productId, std::function<void(const Purchase&)> done) {
    purchasesAsked.push_back(productId);
    Purchase p{productId, "test-" + std::to_string(purchasesAsked.size()), purchaseOutcome, ""};
    if (p.status == PurchaseStatus::Failed) p.error = "scripted failure";
    if (p.status == PurchaseStatus::Succeeded || p.status == PurchaseStatus::Pending) pending.push_back(p);
    Scripted{true, purchaseDelayFrames}.deliver([done = std::move(done), p] {
        if (done) done(p);
    });
}

void StoreDouble::confirmPurchase(const std::string& transactionId) {
    confirmed.push_back(transactionId);
    std::erase_if(pending, [&](const Purchase& p) { return p.transactionId == transactionId; });
}

} // namespace platform
