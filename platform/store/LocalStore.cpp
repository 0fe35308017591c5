#include "platform/store/LocalStore.h"
#include "engine/core/JsonText.h"

#include "engine/files/AtomicFileWriter.h"
#include "engine/log/Log.h"
#include "platform/core/MainThread.h"
#include "platform/store/PriceFormat.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace platform {

namespace {

constexpr const char* kTag = "LocalStore";
constexpr const char* kNames[] = {"succeed", "fail", "cancel", "pending", "refund", "pendingThenPaid", "failNetwork", "failException"};
constexpr int kOutcomes = static_cast<int>(std::size(kNames));

const char* outcomeName(int index) { return kNames[index]; }

} // namespace

std::optional<LocalStore::Outcome> LocalStore::parseOutcome(const std::string& text) {
    for (int i = 0; i < kOutcomes; ++i)
        if (text == outcomeName(i)) return static_cast<Outcome>(i);
    engine::Log::error(kTag, "unknown purchase outcome \"" + text + "\"; purchases succeed");
    return std::nullopt;
}

LocalStore::LocalStore(const Json& section, const std::filesystem::path& dataDir, const std::filesystem::path& contentDir,
                       const std::string& locale, const std::string& ordersFile) {
    available_ = profileValue(section, "available", true);
    settleFrames_ = std::max(1, profileValue(section, "settleFrames", 30));
    defaultOutcome_ = parseOutcome(profileValue<std::string>(section, "purchaseOutcome", "succeed")).value_or(Outcome::Succeed);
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
            product.consumable = profileValue(p, "consumable", true);
            if (product.price.empty() && !product.currency.empty())
                product.price = PriceFormat::format(product.priceMicros, product.currency, locale);
            products_.push_back(std::move(product));
        }
    }
    const std::string keyFile = profileValue<std::string>(section, "receiptKeyFile", "");
    if (!keyFile.empty()) {
        if (auto key = ReceiptSigner::loadKey(contentDir / keyFile)) signer_ = ReceiptSigner(*key);
    } else if (!products_.empty()) {
        engine::Log::warning(kTag, "no receiptKeyFile: orders carry no signature");
    }
    if (!dataDir.empty()) {
        ordersFile_ = dataDir / ordersFile;
        load();
    }
}

void LocalStore::initialize(std::function<void(bool)> done) {
    engine::Log::info(kTag, available_ ? "store connected" : "store unavailable");
    for (const Order& o : orders_)
        if (o.settlesAs == Outcome::Refund || o.settlesAs == Outcome::PendingThenPaid) scheduleSettle(o.purchase.transactionId);
    postToMainThread([done = std::move(done), ok = available_] {
        if (done) done(ok);
    });
}

LocalStore::Outcome LocalStore::outcomeFor(const std::string& productId) const {
    auto it = outcomes_.find(productId);
    return it != outcomes_.end() ? it->second : defaultOutcome_;
}

void LocalStore::signAs(Purchase& p, const char* state) const {
    p.receipt = ReceiptSigner::receipt(p.transactionId, p.productId, state);
    p.signature = signer_.sign(p.receipt);
}

void LocalStore::purchase(const std::string& productId, std::function<void(const Purchase&)> done) {
    Purchase result;
    result.productId = productId;
    bool known = std::any_of(products_.begin(), products_.end(), [&](const Product& p) { return p.id == productId; });
    Outcome outcome = outcomeFor(productId);
    if (!available_ || !known) {
        result.status = PurchaseStatus::Failed;
        result.error = available_ ? "unknown product " + productId : "store unavailable";
    } else {
        switch (outcome) {
        case Outcome::Succeed: result.status = PurchaseStatus::Succeeded; break;
        case Outcome::Fail: result.status = PurchaseStatus::Failed; result.error = "declined by the device profile"; break;
        case Outcome::FailNetwork:
            result.status = PurchaseStatus::Failed;
            result.failure = PurchaseFailure::Network;
            result.error = "no network (device profile)";
            break;
        case Outcome::FailException:
            result.status = PurchaseStatus::Failed;
            result.failure = PurchaseFailure::Exception;
            result.error = "the payment failed (device profile)";
            break;
        case Outcome::Cancel: result.status = PurchaseStatus::Canceled; break;
        case Outcome::Pending:
        case Outcome::Refund:
        case Outcome::PendingThenPaid: result.status = PurchaseStatus::Pending; break;
        }
    }
    if (result.status == PurchaseStatus::Succeeded || result.status == PurchaseStatus::Pending) {
        result.transactionId = "local-" + std::to_string(nextTransaction_++);
        signAs(result, result.status == PurchaseStatus::Succeeded ? "paid" : "pending");
        orders_.push_back({result, result.status == PurchaseStatus::Pending ? outcome : Outcome::Succeed});
        persist();
        if (outcome == Outcome::Refund || outcome == Outcome::PendingThenPaid) scheduleSettle(result.transactionId);
    }
    engine::Log::info(kTag, "purchase " + productId + ": " + purchaseStatusName(result.status) +
                                (result.error.empty() ? "" : " (" + result.error + ")"));
    postToMainThread([done = std::move(done), result] {
        if (done) done(result);
    });
}

std::vector<Purchase> LocalStore::pendingPurchases() const {
    std::vector<Purchase> out;
    for (const Order& o : orders_) out.push_back(o.purchase);
    return out;
}

void LocalStore::confirmPurchase(const std::string& transactionId) {
    auto it = std::find_if(orders_.begin(), orders_.end(), [&](const Order& o) {
        return o.purchase.transactionId == transactionId && o.purchase.status == PurchaseStatus::Succeeded;
    });
    if (it == orders_.end()) {
        engine::Log::warning(kTag, "confirm of an order that is not paid or not known; nothing done");
        return;
    }
    const std::string product = it->purchase.productId;
    orders_.erase(it);
    auto listed = std::find_if(products_.begin(), products_.end(), [&](const Product& p) { return p.id == product; });
    if (listed != products_.end() && !listed->consumable && std::find(owned_.begin(), owned_.end(), product) == owned_.end())
        owned_.push_back(product);
    persist();
}

void LocalStore::scheduleSettle(const std::string& transactionId) {
    std::weak_ptr<bool> alive = alive_;
    postToMainThread([this, alive, transactionId] {
        if (alive.lock()) settle(transactionId);
    }, settleFrames_);
}

void LocalStore::settle(const std::string& transactionId) {
    auto it = std::find_if(orders_.begin(), orders_.end(), [&](const Order& o) { return o.purchase.transactionId == transactionId; });
    if (it == orders_.end() || it->purchase.status != PurchaseStatus::Pending) return;
    Purchase settled = it->purchase;
    if (it->settlesAs == Outcome::PendingThenPaid) {
        settled.status = PurchaseStatus::Succeeded;
        signAs(settled, "paid");
        it->purchase = settled;
        it->settlesAs = Outcome::Succeed;
    } else {
        settled.status = PurchaseStatus::Refunded;
        settled.receipt.clear();
        settled.signature.clear();
        orders_.erase(it);
    }
    persist();
    engine::Log::info(kTag, "order of " + settled.productId + " settled: " + purchaseStatusName(settled.status));
    if (listener_) listener_(settled);
}

void LocalStore::load() {
    std::ifstream in(ordersFile_);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    engine::JsonText::Result<Json> read = engine::JsonText::readObject(text.str(), ordersFile_.string());
    Json doc = read.json.value_or(Json());
    if (!doc.is_object() || !doc.contains("orders") || !doc["orders"].is_array()) {
        engine::Log::error(kTag, ordersFile_.string() + " is not an orders file (" + (read.json ? "no \"orders\" list" : read.reason) +
                                     "); the store starts without orders");
        return;
    }
    nextTransaction_ = std::max(1LL, profileValue<long long>(doc, "next", 1));
    if (doc.contains("owned") && doc["owned"].is_array())
        for (const Json& id : doc["owned"])
            if (id.is_string()) owned_.push_back(id.get<std::string>());
    for (const Json& o : doc["orders"]) {
        if (!o.is_object()) continue;
        Order order;
        order.purchase.productId = profileValue<std::string>(o, "productId", "");
        order.purchase.transactionId = profileValue<std::string>(o, "transactionId", "");
        order.purchase.status = profileValue<std::string>(o, "state", "") == "paid" ? PurchaseStatus::Succeeded : PurchaseStatus::Pending;
        order.settlesAs = parseOutcome(profileValue<std::string>(o, "settlesAs", "pending")).value_or(Outcome::Pending);
        if (order.purchase.productId.empty() || order.purchase.transactionId.empty()) continue;
        signAs(order.purchase, order.purchase.status == PurchaseStatus::Succeeded ? "paid" : "pending");
        orders_.push_back(std::move(order));
    }
}

void LocalStore::persist() const {
    if (ordersFile_.empty()) return;
    Json orders = Json::array();
    for (const Order& o : orders_)
        orders.push_back({{"transactionId", o.purchase.transactionId},
                          {"productId", o.purchase.productId},
                          {"state", o.purchase.status == PurchaseStatus::Succeeded ? "paid" : "pending"},
                          {"settlesAs", outcomeName(static_cast<int>(o.settlesAs))}});
    std::string error;
    if (!engine::AtomicFileWriter::writeFile(ordersFile_, Json{{"next", nextTransaction_}, {"orders", orders}, {"owned", owned_}}.dump(1), &error))
        engine::Log::error(kTag, "orders not kept: " + error);
}

} // namespace platform
