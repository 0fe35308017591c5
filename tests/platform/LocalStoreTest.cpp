// The local store: purchases end as the profile says, results arrive on a
// later drain of the main-thread queue, and paid purchases wait until
// confirmed.
#include "PlatformTestUtil.h"

#include "platform/store/LocalStore.h"
#include "platform/store/ReceiptSigner.h"

#include <filesystem>
#include <fstream>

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

class SignedLocalStoreTest : public LocalStoreTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(content());
        std::ofstream(content() / "key.json") << R"({"receiptKey": "local-store-test-key-01"})";
        std::filesystem::create_directories(dataDir());
    }
    std::filesystem::path content() const { return tmp.path() / "content"; }
    Json section(const char* outcome) const {
        return Json{{"products", Json::array({Json{{"id", "coins_500"}}})},
                    {"purchaseOutcome", outcome},
                    {"settleFrames", 5},
                    {"receiptKeyFile", "key.json"}};
    }
    platform::ReceiptSigner signer{"local-store-test-key-01"};
};

TEST_F(SignedLocalStoreTest, OrdersCarryTheStoresSignatureAndPendingOnesSettleAsTheProfileSays) {
    struct Case {
        const char* outcome;
        PurchaseStatus settlesAs; // Pending: never settles
        bool staysListed;         // still waiting to be confirmed afterwards
    } cases[] = {
        {"pending", PurchaseStatus::Pending, true},
        {"refund", PurchaseStatus::Refunded, false},
        {"pendingThenPaid", PurchaseStatus::Succeeded, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        platform::LocalStore store(section(c.outcome), {}, content());
        std::vector<platform::Purchase> settled;
        store.setOrderListener([&](const platform::Purchase& p) { settled.push_back(p); });
        auto result = buy(store, "coins_500");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, PurchaseStatus::Pending);
        EXPECT_TRUE(signer.verify(*result, "pending"));
        frames(10);
        if (c.settlesAs == PurchaseStatus::Pending) {
            EXPECT_TRUE(settled.empty());
        } else {
            ASSERT_EQ(settled.size(), 1u);
            EXPECT_EQ(settled[0].status, c.settlesAs);
            EXPECT_EQ(settled[0].transactionId, result->transactionId);
            if (c.settlesAs == PurchaseStatus::Succeeded) {
                EXPECT_TRUE(signer.verify(settled[0], "paid"));
            }
        }
        EXPECT_EQ(store.pendingPurchases().size(), c.staysListed ? 1u : 0u);
    }
}

TEST_F(SignedLocalStoreTest, UnconfirmedOrdersOutliveTheStoreAndAPendingOneCannotBeConfirmed) {
    std::string paidId;
    {
        platform::LocalStore store(section("succeed"), dataDir(), content());
        paidId = buy(store, "coins_500")->transactionId;
        store.confirmPurchase("local-99");
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "confirm of an order that is not paid or not known"));
    }
    platform::LocalStore again(section("pending"), dataDir(), content());
    auto listed = again.pendingPurchases();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].transactionId, paidId);
    EXPECT_TRUE(signer.verify(listed[0], "paid"));
    auto waiting = buy(again, "coins_500");
    EXPECT_NE(waiting->transactionId, paidId) << "order ids are not reused";
    again.confirmPurchase(waiting->transactionId);
    again.confirmPurchase(paidId);
    ASSERT_EQ(again.pendingPurchases().size(), 1u);
    EXPECT_EQ(again.pendingPurchases()[0].transactionId, waiting->transactionId);

    std::ofstream(dataDir() / "local-store-orders.json") << "{broken";
    platform::LocalStore broken(section("succeed"), dataDir(), content());
    EXPECT_TRUE(broken.pendingPurchases().empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "is not an orders file"));
}

TEST_F(SignedLocalStoreTest, AConfirmedProductBoughtOnceIsOwnedForGood) {
    Json once = section("succeed");
    once["products"].push_back(Json{{"id", "remove_ads"}, {"consumable", false}});
    {
        platform::LocalStore store(once, dataDir(), content());
        store.confirmPurchase(buy(store, "coins_500")->transactionId);
        store.confirmPurchase(buy(store, "remove_ads")->transactionId);
        EXPECT_EQ(store.ownedProducts(), std::vector<std::string>{"remove_ads"});
    }
    platform::LocalStore again(once, dataDir(), content());
    EXPECT_EQ(again.ownedProducts(), std::vector<std::string>{"remove_ads"});
}

TEST_F(SignedLocalStoreTest, WithoutAKeyOrdersAreNotSigned) {
    Json noKey = section("succeed");
    noKey["receiptKeyFile"] = "missing.json";
    platform::LocalStore store(noKey, {}, content());
    auto result = buy(store, "coins_500");
    EXPECT_TRUE(result->signature.empty());
    EXPECT_FALSE(signer.verify(*result, "paid"));
}
