// The store manager's connection, prices and price questions, and the shop
// pages sorted again after a price read.
#include "EconomyFixture.h"

#include "game/shop/CoinsShopCard.h"
#include "game/shop/SortChildShopItems.h"

using namespace economy_test;

namespace {

// The economy fixture with four products on offer in the store double. The tests drive the manager
// through a failing connection, a repeated price read, a second instance and the shop pages that
// depend on its prices.
class StoreManagerTest : public EconomyFixture {
protected:
    // The offers are filled in before the base set-up runs, because the manager built there reads
    // them: the price test finds getPriceFinished already true without building anything. Offers
    // set afterwards would go unseen until the next InitInApps(true).
    void SetUp() override {
        // The fourth field is the price in millionths of the currency unit, so 2990000 is 2.99.
        doubles.store->offered = {{"coins_500", "", "2.99 EUR", 2990000, "EUR"},
                                  {"coins_old", "", "4.99 EUR", 4990000, "EUR"},
                                  {"half", "", "0.99 USD", 990000, "USD"},
                                  {"double", "", "1.98 USD", 1980000, "USD"}};
        EconomyFixture::SetUp();
    }
};

TEST_F(StoreManagerTest, AFailingConnectIsRetriedThreeTimesTenSecondsApart) {
    restartEngine();
    doubles.store->initializeAnswer = platform::Scripted::failure();
    // The set-up has already connected once, so the counter and the log start afresh before
    // build() makes the manager under test.
    doubles.store->initializeCalls = 0;
    log.clear();
    build();
    EXPECT_EQ(doubles.store->initializeCalls, 1);
    seconds(9.5);
    EXPECT_EQ(doubles.store->initializeCalls, 1);
    seconds(1);
    EXPECT_EQ(doubles.store->initializeCalls, 2);
    // The clock now stands at 70.5 seconds. Retries at about 10, 20 and 30 seconds plus the first
    // attempt make 4 calls, and a further retry would have shown up near 40.
    seconds(60);
    EXPECT_EQ(doubles.store->initializeCalls, 4) << "no fifth attempt";
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Failed to initialize IAP after 3 attempts"));
    EXPECT_TRUE(iap->IsInitialized()) << "a controller that failed still counts as made";
    EXPECT_FALSE(iap->storeConnected);
}

TEST_F(StoreManagerTest, PricesComeFromTheStoreAndAnswerTheShopsQuestions) {
    ASSERT_TRUE(iap->getPriceFinished);
    // Pushed straight into the list, past AddInAppWithInAppPurchaseKey, so that InitInApps is what
    // has to deal with the duplicate.
    iap->inApps.push_back(storeItem("coins_500", Type::Coins, 9, "other")); // a second item of one product
    iap->AddInAppWithInAppPurchaseKey("coins_old");
    iap->AddInAppWithInAppPurchaseKey("COINS_OLD");
    iap->AddInAppWithInAppPurchaseKey("half");
    iap->AddInAppWithInAppPurchaseKey("double");
    EXPECT_EQ(std::count_if(iap->inApps.begin(), iap->inApps.end(), [](const PurchasableItem& i) { return i.inAppPurchaseKey == "COINS_OLD"; }), 0)
        << "a key differing only in case is not added";
    // The products just added have no prices until the store is read again; the discount cases
    // below need those of "coins_old", "half" and "double".
    iap->InitInApps(true);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "skipping duplicate product id 'coins_500'"));
    EXPECT_EQ(iap->GetInappPrice("coins_500"), "2.99 EUR");
    EXPECT_EQ(iap->GetInappPrice("unknown"), "");
    EXPECT_FLOAT_EQ(iap->GetInAppPrice("coins_500"), 2.99f);
    EXPECT_EQ(iap->GetInAppCurrency("coins_500"), "EUR");
    // Unlike the price text, the currency of an unknown product has a fallback, USD.
    EXPECT_EQ(iap->GetInAppCurrency("unknown"), "USD");
    EXPECT_TRUE(iap->IsProductAvailableForPurchase("coins_500"));
    EXPECT_FALSE(iap->IsProductAvailableForPurchase("unknown"));
    // The badge is the saving measured against the previous price: (4.99 - 2.99) / 4.99 is 40.08
    // percent, shown as -40%, and (1.98 - 0.99) / 1.98 is exactly 50.
    struct Case {
        const char* current;
        const char* previous;
        const char* badge;
    } cases[] = {
        {"coins_500", "coins_old", "-40%"},
        {"half", "double", "-50%"},
        {"double", "half", ""},      // dearer: no badge
        {"coins_500", "unknown", ""}, // no old price: no badge
    };
    for (const Case& c : cases) EXPECT_EQ(iap->GetDiscountInfo(c.current, c.previous), c.badge) << c.current << " " << c.previous;
}

TEST_F(StoreManagerTest, ASecondManagerRemovesItself) {
    game::MyIAPManager* second = add<game::MyIAPManager>("IAP2");
    // The extra manager takes its whole object with it, so `second` must not be dereferenced after
    // these frames.
    frames(2);
    EXPECT_EQ(game::MyIAPManager::instance.get(), iap);
    EXPECT_EQ(world().find("IAP2"), nullptr);
    (void)second;
}

TEST_F(StoreManagerTest, APriceReadSortsTheShownShopPagesAgainAndLeavesHiddenOnesAlone) {
    // Two pages of cards "a" and "b", both ordered b first; one page is hidden.
    std::vector<engine::GameObject*> pages;
    for (const char* name : {"Shown", "Hidden"}) {
        engine::GameObject* page = world().createObject(name);
        world().createObject("Header", page);
        for (const char* id : {"a", "b"}) {
            auto* card = world().createObject(std::string("Card_") + id, page)->addComponent<game::CoinsShopCard>();
            card->purchasableItem.remoteConfigId = id;
            card->purchasableItem.purchaseType = Pay::ForCoins;
        }
        // The cards were created a first, so finding b in front later proves that a sort ran.
        page->addComponent<game::SortChildShopItems>()->shopItemSort.Order = {"b", "a"};
        pages.push_back(page);
    }
    frames(3);
    // Child 0 is the header, which sorting must leave in place; child 1 is the first card.
    auto firstCard = [](const engine::GameObject* page) { return page->child(1)->getComponent<game::CoinsShopCard>()->purchasableItem.remoteConfigId; };
    ASSERT_EQ(firstCard(pages[0]), "b");
    pages[1]->setActive(false);
    // Both pages get the reversed order, the hidden one too. If it were sorted along with the
    // shown page it would end up with a in front, so b still in front shows that it was passed
    // over.
    for (engine::GameObject* page : pages) page->getComponent<game::SortChildShopItems>()->shopItemSort.Order = {"a", "b"};

    iap->InitInApps(true); // the prices are read again
    frames(3);
    EXPECT_EQ(firstCard(pages[0]), "a") << "the shown page is sorted on the new prices";
    EXPECT_EQ(firstCard(pages[1]), "b") << "a hidden page sorts when it shows";
}

} // namespace
