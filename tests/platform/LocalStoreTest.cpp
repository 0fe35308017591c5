// The local store: purchases end as the profile says, results arrive on a
// later drain of the main-thread queue, and paid purchases wait until
// confirmed.
#include "PlatformTestUtil.h"

#include "platform/store/LocalStore.h"

#include <optional>

using namespace platform_test;
using platform::PurchaseStatus;

class LocalStoreTest : public PlatformFixture {
protected:
    std::optional<platform::Purchase> buy(platform::LocalStore& store, const std::string& id) {
        std::optional<platform::Purchase> result;
        store.purchase(id, [&](const platform::Purchase& p) { result = p; });
        EXPECT_FALSE(result) << "answered inside the call";
        frames();
        return result;
    }
};

TEST_F(LocalStoreTest, PurchasesEndAsTheProfileSays) {
    Json section = Json::parse(R"({
        "products": [{"id": "coins_100", "price": "0.99 EUR"}, {"id": "no_ads"}, {"id": "hint_pack_3"}],
        "purchaseOutcome": "cancel",
        "outcomes": {"no_ads": "fail", "hint_pack_3": "pending", "coins_100": "succeed"}
    })");
    struct Case {
        const char* product;
        PurchaseStatus status;
        bool pending; // waits in the pending list
    } cases[] = {
        {"coins_100", PurchaseStatus::Succeeded, true},
        {"no_ads", PurchaseStatus::Failed, false},
        {"hint_pack_3", PurchaseStatus::Pending, true},
        {"not_on_sale", PurchaseStatus::Failed, false},
    };
    platform::LocalStore store(section);
    ASSERT_EQ(store.products().size(), 3u);
    EXPECT_EQ(store.products()[0].price, "0.99 EUR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        size_t before = store.pendingPurchases().size();
        auto result = buy(store, c.product);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->productId, c.product);
        EXPECT_EQ(result->error.empty(), c.status != PurchaseStatus::Failed);
        EXPECT_EQ(store.pendingPurchases().size(), before + (c.pending ? 1 : 0));
    }
    // Without a per-product outcome, the default one.
    platform::LocalStore cancelling(Json::parse(R"({"products": [{"id": "x"}], "purchaseOutcome": "cancel"})"));
    EXPECT_EQ(buy(cancelling, "x")->status, PurchaseStatus::Canceled);
}

TEST_F(LocalStoreTest, AConfirmedPurchaseLeavesThePendingList) {
    platform::LocalStore store(Json::parse(R"({"products": [{"id": "a"}, {"id": "b"}]})"));
    auto a = buy(store, "a");
    auto b = buy(store, "b");
    ASSERT_NE(a->transactionId, b->transactionId);
    store.confirmPurchase(a->transactionId);
    ASSERT_EQ(store.pendingPurchases().size(), 1u);
    EXPECT_EQ(store.pendingPurchases()[0].productId, "b");
}

TEST_F(LocalStoreTest, AnUnavailableStoreFailsItsStartAndEveryPurchase) {
    platform::LocalStore store(Json::parse(R"({"available": false, "products": [{"id": "a"}], "purchaseOutcome": "bogus"})"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "unknown purchase outcome \"bogus\""));
    std::optional<bool> connected;
    store.initialize([&](bool ok) { connected = ok; });
    frames();
    EXPECT_EQ(connected, false);
    auto result = buy(store, "a");
    EXPECT_EQ(result->status, PurchaseStatus::Failed);
    EXPECT_EQ(result->error, "store unavailable");
}
