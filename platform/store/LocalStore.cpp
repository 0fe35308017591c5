#include "platform/store/LocalStore.h"

#include "engine/log/Log.h"
#include "platform/core/MainThread.h"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

constexpr const char* kTag = "LocalStore";

std::optional<PurchaseStatus> parseOutcome(const std::string& text) {
    if (text == "succeed") return PurchaseStatus::Succeeded;
    if (text == "fail") return PurchaseStatus::Failed;
    if (text == "cancel") return PurchaseStatus::Canceled;
    if (text == "pending") return PurchaseStatus::Pending;
    engine::Log::error(kTag, "unknown purchase outcome \"" + text + "\"; purchases succeed");
    return std::nullopt;
}

} // namespace

LocalStore::LocalStore(const Json& section) {
    available_ = profileValue(section, "available", true);
    defaultOutcome_ = parseOutcome(profileValue<std::string>(section, "purchaseOutcome", "succeed"))
                          .value_or(PurchaseStatus::Succeeded);
    if (auto it = section.find("outcomes"); it != section.end() && it->is_object()) {
        for (auto o = it->begin(); o != it->end(); ++o) {
            if (auto outcome = o->is_string() ? parseOutcome(o->get<std::string>()) : std::nullopt)
                outcomes_[o.key()] = *outcome;
        }
    }
    if (auto it = section.find("products"); it != section.end() && it->is_array()) {
        for (const Json& p : *it) {
            Product product;
            product.id = p.is_object() ? profileValue<std::string>(p, "id", "") : "";
            if (product.id.empty()) {
                engine::Log::error(kTag, "a product without an id is ignored");
                continue;
            }
            product.title = profileValue<std::string>(p, "title", product.id);
            product.price = profileValue<std::string>(p, "price", "");
            product.priceMicros = profileValue<long long>(p, "priceMicros", 0);
            product.currency = profileValue<std::string>(p, "currency", "");
            products_.push_back(std::move(product));
        }
    }
}

void LocalStore::initialize(std::function<void(bool)> done) {
    engine::Log::info(kTag, available_ ? "store connected" : "store unavailable");
    postToMainThread([done = std::move(done), ok = available_] {
        if (done) done(ok);
    });
}

PurchaseStatus LocalStore::outcomeFor(const std::string& productId) const {
    auto it = outcomes_.find(productId);
    return it != outcomes_.end() ? it->second : defaultOutcome_;
}

void LocalStore::purchase(const std::string& productId, std::function<void(const Purchase&)> done) {
    Purchase result;
    result.productId = productId;
    bool known = std::any_of(products_.begin(), products_.end(), [&](const Product& p) { return p.id == productId; });
    if (!available_ || !known) {
        result.status = PurchaseStatus::Failed;
        result.error = available_ ? "unknown product " + productId : "store unavailable";
    } else {
        result.status = outcomeFor(productId);
        if (result.status == PurchaseStatus::Failed) result.error = "declined by the device profile";
    }
    if (result.status == PurchaseStatus::Succeeded || result.status == PurchaseStatus::Pending) {
        result.transactionId = "local-" + std::to_string(nextTransaction_++);
        pending_.push_back(result);
    }
    engine::Log::info(kTag, "purchase " + productId + ": " +
                                purchaseStatusName(result.status) +
                                (result.error.empty() ? "" : " (" + result.error + ")"));
    postToMainThread([done = std::move(done), result] {
        if (done) done(result);
    });
}

void LocalStore::confirmPurchase(const std::string& transactionId) {
    std::erase_if(pending_, [&](const Purchase& p) { return p.transactionId == transactionId; });
}

} // namespace platform
