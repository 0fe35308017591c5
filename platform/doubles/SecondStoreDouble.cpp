#include "platform/doubles/SecondStoreDouble.h"

#include <algorithm>

namespace platform {

void SecondStoreDouble::checkAuthorization(std::function<void(bool)> done) {
    ++authorizationChecks;
    Scripted::success().deliver([done = std::move(done), ok = authorized] {
        if (done) done(ok);
    });
}

void SecondStoreDouble::checkAvailability(std::function<void(const PurchaseAvailability&)> done) {
    ++availabilityChecks;
    Scripted::success().deliver([done = std::move(done), answer = availability] {
        if (done) done(answer);
    });
}

void SecondStoreDouble::fetchProducts(const std::vector<std::string>& ids, const std::string& language,
                                      std::function<void(const ProductQuery&)> done) {
    productAsks.push_back({ids, language});
    ProductQuery query;
    query.ok = productsAnswer.succeed;
    if (!query.ok) query.error = "scripted product query failure";
    else
        for (const std::string& id : ids) {
            auto product = std::find_if(offered.begin(), offered.end(), [&](const Product& p) { return p.id == id; });
            if (product == offered.end()) continue;
            Product labelled = *product;
            if (auto byLanguage = labels.find(language); byLanguage != labels.end())
                if (auto label = byLanguage->second.find(id); label != byLanguage->second.end()) labelled.price = label->second;
            query.products.push_back(std::move(labelled));
        }
    productsAnswer.deliver([done = std::move(done), query = std::move(query)] {
        if (done) done(query);
    });
}

void SecondStoreDouble::fetchActiveSubscriptions(std::function<void(const SubscriptionQuery&)> done) {
    ++subscriptionAsks;
    SubscriptionQuery query;
    query.ok = subscriptionsAnswer.succeed;
    if (!query.ok) query.error = "scripted subscription query failure";
    else query.active = subscriptions;
    subscriptionsAnswer.deliver([done = std::move(done), query = std::move(query)] {
        if (done) done(query);
    });
}

} // namespace platform
