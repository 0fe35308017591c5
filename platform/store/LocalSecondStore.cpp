#include "platform/store/LocalSecondStore.h"

#include "engine/log/Log.h"
#include "platform/core/MainThread.h"
#include "platform/store/PriceFormat.h"

#include <algorithm>

namespace platform {

namespace {
constexpr const char* kSecondStoreTag = "LocalSecondStore";
constexpr const char* kSecondStoreOrders = "local-second-store-orders.json";
} // namespace

PurchaseAvailability LocalSecondStore::readAvailability(const Json& section) {
    PurchaseAvailability a;
    const std::string answer = profileValue<std::string>(section, "availability", "available");
    if (answer == "available") a.answer = PurchaseAvailability::Answer::Available;
    else if (answer == "unavailable") a.answer = PurchaseAvailability::Answer::Unavailable;
    else if (answer == "fails") a.answer = PurchaseAvailability::Answer::QueryFailed;
    else {
        engine::Log::error(kSecondStoreTag, "unknown availability \"" + answer + "\"; purchases are available");
        a.answer = PurchaseAvailability::Answer::Available;
    }
    if (a.answer == PurchaseAvailability::Answer::Unavailable) a.cause = profileValue<std::string>(section, "unavailableCause", "");
    if (a.answer == PurchaseAvailability::Answer::QueryFailed) a.cause = "the availability query failed (device profile)";
    return a;
}

Json LocalSecondStore::withAvailability(const Json& section, const PurchaseAvailability& availability) {
    Json copy = section.is_object() ? section : Json::object();
    copy["available"] = availability.answer == PurchaseAvailability::Answer::Available && profileValue(section, "available", true);
    return copy;
}

LocalSecondStore::LocalSecondStore(const Json& section, const std::filesystem::path& dataDir, const std::filesystem::path& contentDir,
                                   const std::string& locale)
    : availability_(readAvailability(section)),
      authorized_(profileValue(section, "authorized", true)),
      productsFail_(profileValue(section, "productsFail", false)),
      subscriptionsFail_(profileValue(section, "subscriptionsFail", false)),
      orders_(withAvailability(section, availability_), dataDir, contentDir, locale, kSecondStoreOrders) {
    if (auto it = section.find("products"); it != section.end() && it->is_array())
        for (const Json& p : *it)
            if (p.is_object() && p.contains("price") && p["price"].is_string())
                labels_[profileValue<std::string>(p, "id", "")] = p["price"].get<std::string>();
    if (auto it = section.find("subscriptions"); it != section.end() && it->is_array())
        for (const Json& s : *it) {
            Subscription sub;
            sub.productId = s.is_object() ? profileValue<std::string>(s, "productId", "") : "";
            if (sub.productId.empty()) {
                engine::Log::error(kSecondStoreTag, "a subscription without a productId is ignored");
                continue;
            }
            sub.purchaseId = profileValue<std::string>(s, "purchaseId", "sub-" + sub.productId);
            sub.expirationDate = profileValue<std::string>(s, "expires", "");
            sub.gracePeriodEnabled = profileValue(s, "grace", false);
            subscriptions_.push_back(std::move(sub));
        }
}

void LocalSecondStore::initialize(std::function<void(bool)> done) { orders_.initialize(std::move(done)); }

void LocalSecondStore::checkAuthorization(std::function<void(bool)> done) {
    postToMainThread([done = std::move(done), ok = authorized_] {
        if (done) done(ok);
    });
}

void LocalSecondStore::checkAvailability(std::function<void(const PurchaseAvailability&)> done) {
    // The order keeper starts here: orders left from an earlier run settle.
    orders_.initialize({});
    postToMainThread([done = std::move(done), answer = availability_] {
        if (done) done(answer);
    });
}

void LocalSecondStore::fetchProducts(const std::vector<std::string>& ids, const std::string& language,
                                     std::function<void(const ProductQuery&)> done) {
    ProductQuery query;
    query.ok = !productsFail_;
    if (productsFail_) query.error = "the product query failed (device profile)";
    else {
        const std::vector<Product> sold = orders_.products();
        for (const std::string& id : ids) {
            auto product = std::find_if(sold.begin(), sold.end(), [&](const Product& p) { return p.id == id; });
            if (product == sold.end()) continue;
            Product labelled = *product;
            auto own = labels_.find(id);
            labelled.price = own != labels_.end()      ? own->second
                             : labelled.currency.empty() ? std::string()
                                                         : PriceFormat::format(labelled.priceMicros, labelled.currency, language);
            query.products.push_back(std::move(labelled));
        }
    }
    postToMainThread([done = std::move(done), query = std::move(query)] {
        if (done) done(query);
    });
}

void LocalSecondStore::fetchActiveSubscriptions(std::function<void(const SubscriptionQuery&)> done) {
    SubscriptionQuery query;
    query.ok = !subscriptionsFail_;
    if (subscriptionsFail_) query.error = "the subscription query failed (device profile)";
    else query.active = subscriptions_;
    postToMainThread([done = std::move(done), query = std::move(query)] {
        if (done) done(query);
    });
}

} // namespace platform
