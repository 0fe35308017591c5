// The local second store: the profile's availability answer decides whether
// its purchases go through, labels are written in the asked language unless
// the profile gives one, subscriptions and failed queries come from the
// profile, failures carry their kind, and the profile's "provider" picks it
// as the device's store.
#include "PlatformTestUtil.h"

#include "platform/Services.h"
#include "platform/store/LocalSecondStore.h"

#include <optional>

using namespace platform_test;
using platform::PurchaseAvailability;
using platform::PurchaseFailure;
using platform::PurchaseStatus;

namespace {

const char* kProducts = R"([{"id": "coins_500", "priceMicros": 99000000, "currency": "RUB"},
                            {"id": "vip", "price": "VIP 299", "priceMicros": 299000000, "currency": "RUB", "consumable": false},
                            {"id": "coins_1200", "priceMicros": 199000000, "currency": "RUB"}])";

class LocalSecondStoreTest : public PlatformFixture {
protected:
    Json section(const std::string& extra = "") {
        return Json::parse(std::string(R"({"provider": "second", "products": )") + kProducts + (extra.empty() ? "" : ", " + extra) + "}");
    }
    std::optional<platform::Purchase> buy(platform::LocalSecondStore& store, const std::string& id) {
        std::optional<platform::Purchase> result;
        store.purchase(id, [&](const platform::Purchase& p) { result = p; });
        frames();
        return result;
    }
};

TEST_F(LocalSecondStoreTest, TheAvailabilityAnswerDecidesWhetherPurchasesGoThrough) {
    struct Case {
        const char* profile;
        PurchaseAvailability::Answer answer;
        const char* cause;
        PurchaseStatus purchase;
    } cases[] = {
        {R"("availability": "available")", PurchaseAvailability::Answer::Available, "", PurchaseStatus::Succeeded},
        {R"("availability": "unavailable", "unavailableCause": "no store app")", PurchaseAvailability::Answer::Unavailable, "no store app",
         PurchaseStatus::Failed},
        {R"("availability": "fails")", PurchaseAvailability::Answer::QueryFailed, "the availability query failed (device profile)",
         PurchaseStatus::Failed},
        {R"("availability": "sometimes")", PurchaseAvailability::Answer::Available, "", PurchaseStatus::Succeeded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        platform::LocalSecondStore store(section(c.profile));
        std::optional<PurchaseAvailability> answer;
        store.checkAvailability([&](const PurchaseAvailability& a) { answer = a; });
        EXPECT_FALSE(answer) << "answered inside the call";
        frames();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->answer, c.answer);
        EXPECT_EQ(answer->cause, c.cause);
        auto result = buy(store, "coins_500");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.purchase);
    }
}

TEST_F(LocalSecondStoreTest, LabelsAreWrittenInTheAskedLanguageUnlessTheProfileGivesOne) {
    platform::LocalSecondStore store(section());
    struct Case {
        const char* language;
        const char* coins; // the label of coins_500
    } cases[] = {{"en", "₽99.00"}, {"de", "99,00\u00A0₽"}, {"ru", "99,00\u00A0₽"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        std::optional<platform::ProductQuery> query;
        store.fetchProducts({"coins_500", "vip", "not_sold", "coins_500"}, c.language, [&](const platform::ProductQuery& q) { query = q; });
        frames();
        ASSERT_TRUE(query);
        ASSERT_TRUE(query->ok);
        ASSERT_EQ(query->products.size(), 3u) << "each asked product the store sells, as often as asked";
        EXPECT_EQ(query->products[0].price, c.coins);
        EXPECT_EQ(query->products[1].price, "VIP 299") << "the profile's own label";
        EXPECT_EQ(query->products[0].priceMicros, 99000000);
        EXPECT_EQ(query->products[0].currency, "RUB");
    }
}

TEST_F(LocalSecondStoreTest, SubscriptionsAuthorizationAndFailedQueriesComeFromTheProfile) {
    platform::LocalSecondStore store(section(R"("authorized": false, "subscriptions": [
        {"productId": "vip", "purchaseId": "s-1", "expires": "2027-02-01", "grace": true}, {"purchaseId": "no product"}])"));
    std::optional<platform::SubscriptionQuery> subs;
    std::optional<bool> authorized;
    store.fetchActiveSubscriptions([&](const platform::SubscriptionQuery& q) { subs = q; });
    store.checkAuthorization([&](bool a) { authorized = a; });
    frames();
    ASSERT_TRUE(subs && authorized);
    EXPECT_FALSE(*authorized);
    ASSERT_EQ(subs->active.size(), 1u) << "a subscription without a product is left out";
    EXPECT_EQ(subs->active[0].productId, "vip");
    EXPECT_EQ(subs->active[0].purchaseId, "s-1");
    EXPECT_EQ(subs->active[0].expirationDate, "2027-02-01");
    EXPECT_TRUE(subs->active[0].gracePeriodEnabled);

    platform::LocalSecondStore failing(section(R"("productsFail": true, "subscriptionsFail": true)"));
    std::optional<platform::ProductQuery> products;
    failing.fetchProducts({"coins_500"}, "en", [&](const platform::ProductQuery& q) { products = q; });
    failing.fetchActiveSubscriptions([&](const platform::SubscriptionQuery& q) { subs = q; });
    frames();
    ASSERT_TRUE(products);
    EXPECT_FALSE(products->ok);
    EXPECT_TRUE(products->products.empty());
    EXPECT_FALSE(subs->ok);
    EXPECT_TRUE(subs->active.empty());
}

TEST_F(LocalSecondStoreTest, FailuresCarryTheirKind) {
    platform::LocalSecondStore store(section(R"("outcomes": {"coins_500": "failNetwork", "coins_1200": "failException", "vip": "fail"})"));
    struct Case {
        const char* product;
        PurchaseFailure failure;
    } cases[] = {{"coins_500", PurchaseFailure::Network}, {"coins_1200", PurchaseFailure::Exception}, {"vip", PurchaseFailure::Other}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        auto result = buy(store, c.product);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, PurchaseStatus::Failed);
        EXPECT_EQ(result->failure, c.failure);
        EXPECT_FALSE(result->error.empty());
    }
}

TEST_F(LocalSecondStoreTest, TheProfilesProviderPicksTheDevicesStoreAndItsOrdersAreKeptApart) {
    const auto second = platform::DeviceProfile::fromJson(Json::parse(std::string(R"({"store": {"provider": "second", "products": )") + kProducts + "}}"));
    platform::Services set = platform::Services::local(second, {tmp.path(), {}});
    ASSERT_TRUE(set.secondStore);
    EXPECT_EQ(dynamic_cast<platform::Store*>(set.secondStore.get()), set.store.get()) << "one object serves both";
    std::optional<platform::Purchase> paid;
    set.store->purchase("coins_500", [&](const platform::Purchase& p) { paid = p; });
    frames();
    ASSERT_TRUE(paid);
    EXPECT_TRUE(fs::exists(tmp.path() / "local-second-store-orders.json"));
    EXPECT_FALSE(fs::exists(tmp.path() / "local-store-orders.json"));

    for (const char* profile : {R"({"store": {"provider": "platform"}})", R"({"store": {}})", R"({"store": {"provider": "third"}})"}) {
        SCOPED_TRACE(profile);
        platform::Services platformSet = platform::Services::local(platform::DeviceProfile::fromJson(Json::parse(profile)), {});
        EXPECT_FALSE(platformSet.secondStore);
        EXPECT_TRUE(platformSet.store);
    }
}

} // namespace
