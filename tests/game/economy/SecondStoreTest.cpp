// The second store on its double, chosen as the device's store: the
// availability check that decides whether purchases reach the store, price
// labels in the player's language, active subscriptions, and the analytics
// and dialogs of each purchase outcome.
#include "EconomyFixture.h"

#include "game/Constants.h"
#include "game/ads/AdsGrants.h"
#include "game/economy/StoreHooks.h"
#include "game/localization/LanguageManager.h"

using namespace economy_test;
using game::DialogIDs;
using platform::PurchaseAvailability;
using platform::PurchaseFailure;
using platform::PurchaseStatus;

namespace {

// Runs the economy on the second store's double. A test scripts the double's answers first and
// then calls start(), which brings up the managers and lets the availability check and the price
// query finish.
class SecondStoreTest : public EconomyFixture {
protected:
    void SetUp() override {
        doubles.useSecondStore();
        // Two gaps are used by the price test: coins_1200 comes without a currency, and hints_5 is
        // in the catalogue but not on offer here.
        second().offered = {{"coins_500", "500 coins", "99 RUB", 99000000, "RUB"},
                            {"coins_1200", "1200 coins", "199 RUB", 199000000, ""},
                            {"remove_ads", "Remove ads", "299 RUB", 299000000, "RUB", false},
                            {"starter", "Starter", "149 RUB", 149000000, "RUB"}};
        // Calls the level fixture's SetUp directly and bypasses the one of EconomyFixture, so that
        // the managers come up in start(), after the test has scripted the store.
        level_test::LevelFixture::SetUp();
        startEngine();
    }
    // The managers, the second store's first, on the device's second store.
    void start(const std::string& language = "English") {
        // Stored before the managers exist, because the price query made during their start asks
        // for labels in this language.
        store().setString(game::LanguageManager::kCurrentLanguageKey, language);
        manager = add<game::MyIAPManagerRuStore>("SecondStore");
        std::vector<PurchasableItem> catalogue = defaultCatalogue();
        PurchasableItem ads = storeItem("remove_ads", Type::DurableInApp, 0, "remove_ads");
        ads.purchaseType = Pay::NonConsumable;
        ads.removeAds = true;
        catalogue.push_back(ads);
        catalogue.push_back(storeItem("coins_500", Type::Coins, 500, "coins_small_again")); // one product, two items
        build(catalogue);
        frames(3);
    }
    platform::SecondStoreDouble& second() { return *doubles.secondStore; }
    std::vector<std::string> events() const {
        std::vector<std::string> names;
        // rfind with position 0 can match at the very start of the name alone, so this is a prefix
        // test. The names keep the order in which they were sent.
        for (const auto& e : doubles.analytics->events)
            if (e.name.rfind("purchase_status_", 0) == 0) names.push_back(e.name);
        return names;
    }

    // Set by start(). After restartEngine() it still points to the manager of the earlier engine
    // until start() runs again.
    game::MyIAPManagerRuStore* manager = nullptr;
};

// Each row answers the availability check differently and then tries the same purchase. An
// available store is asked for prices once and for one purchase; otherwise neither request reaches
// it and the player sees the failure dialog.
TEST_F(SecondStoreTest, OnlyAnAvailableStoreReadsPricesAndTakesPurchasesElseEachBuyFailsAtOnce) {
    struct Case {
        const char* name;
        PurchaseAvailability answer;
        bool available;
        const char* logged;
    } cases[] = {
        {"available", {PurchaseAvailability::Answer::Available, ""}, true, "[RuStore] Purchases are available"},
        {"unavailable", {PurchaseAvailability::Answer::Unavailable, "no store app"}, false, "PurchaseAvailability result not available: no store app"},
        {"query failed", {PurchaseAvailability::Answer::QueryFailed, "timeout"}, false, "PurchaseAvailability failed: timeout"},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) restartEngine();
        first = false;
        second().availability = c.answer;
        // The double outlives the engine restart, so its records have to be cleared for the counts
        // below to cover this row alone.
        second().productAsks.clear();
        second().purchasesAsked.clear();
        second().availabilityChecks = 0;
        // Removes the saved balance. Otherwise the 500 coins bought in the first row would be
        // loaded in the next, which expects 0.
        store().deleteKey("LocalUserInventory");
        start();
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_EQ(manager->purchaseAvailable, c.available);
        EXPECT_EQ(iap->getPriceFinished, c.available);
        EXPECT_EQ(second().productAsks.size(), c.available ? 1u : 0u);
        EXPECT_EQ(second().initializeCalls, 0) << "the availability check replaces the connect";

        shown.clear();
        buy("coins_500");
        frames(4);
        EXPECT_EQ(second().purchasesAsked.size(), c.available ? 1u : 0u);
        EXPECT_EQ(economy->coins, c.available ? 500 : 0);
        EXPECT_EQ(wasShown(DialogIDs::UnsuccessfulPurchaseDialog), !c.available);
        EXPECT_EQ(log.contains("[RuStore] Not initialized or purchases not available | isInitialized = False | purchaseAvailable = False"),
                  !c.available);
        EXPECT_FALSE(iap->purchaseInProgress);
        // Runs 1500 frames, long enough for a delayed repeat of the availability check to show up
        // in the count.
        frames(60 * 25);
        EXPECT_EQ(second().availabilityChecks, 1) << "nothing retries";
    }
}

// Follows the labels through three stages: the first read in German, a repeated read that must not
// lose them, and a switch to English that has to cause a new query.
TEST_F(SecondStoreTest, PricesAreTheStoresLabelsInThePlayersLanguageAndReadAgainWhenTheLanguageChanges) {
    second().labels["de"] = {{"coins_500", "99,00\u00A0₽"}, {"coins_1200", "199,00\u00A0₽"}};
    second().labels["en"] = {{"coins_500", "₽99.00"}};
    start("German");
    ASSERT_FALSE(second().productAsks.empty());
    EXPECT_EQ(second().productAsks.back().language, "de");
    // The first four come from the default catalogue; start() appends remove_ads and a second item
    // for coins_500, which is why that product appears at both ends.
    EXPECT_EQ(second().productAsks.back().ids,
              (std::vector<std::string>{"coins_500", "coins_1200", "hints_5", "starter", "remove_ads", "coins_500"}))
        << "every catalogue product in catalogue order, a shared one as often as it occurs";
    EXPECT_EQ(iap->GetInappPrice("coins_500"), "99,00\u00A0₽");
    for (const PurchasableItem& i : iap->inApps)
        if (i.inAppPurchaseKey == "coins_500") {
            EXPECT_EQ(i.priceText, "99,00\u00A0₽") << "both items of the product";
        }
    EXPECT_EQ(iap->GetInappPrice("hints_5"), "") << "a product the store does not sell has no label";
    // Derived from the numeric price and not from the label: 199000000 millionths are 199.0.
    EXPECT_FLOAT_EQ(iap->GetInAppPrice("coins_1200"), 199.0f);
    EXPECT_EQ(iap->GetInAppCurrency("coins_1200"), "RUB") << "no currency from the store reads as roubles";
    EXPECT_EQ(std::count_if(iap->prices.begin(), iap->prices.end(), [](const auto& p) { return p.inAppId == "coins_500"; }), 1)
        << "a read replaces the product's earlier price";

    // Another read keeps the labels; a label the store now leaves out stays cached.
    iap->InitInApps(true);
    frames(3);
    EXPECT_EQ(iap->GetInappPrice("coins_1200"), "199,00\u00A0₽");
    iap->GetPrices();
    EXPECT_EQ(iap->GetInappPrice("coins_500"), "99,00\u00A0₽") << "ReapplyPrices puts the cached labels back";

    // The player switches to English: the labels follow.
    restartEngine();
    auto* languages = add<game::LanguageManager>("Languages");
    second().productAsks.clear();
    start("German");
    store().setString(game::LanguageManager::kCurrentLanguageKey, "English");
    languages->languageApplied.raise("English");
    frames(3);
    ASSERT_FALSE(second().productAsks.empty());
    // The last query was "de" when start() returned, so finding "en" here proves that the language
    // change caused another read.
    EXPECT_EQ(second().productAsks.back().language, "en");
    EXPECT_EQ(iap->GetInappPrice("coins_500"), "₽99.00");
}

// Ownership comes from the subscription list alone, without a purchase. The second start makes
// that query fail and checks that a failure is not read as ownership.
TEST_F(SecondStoreTest, AnActiveSubscriptionOwnsItsProductAndAFailedQueryGrantsNothing) {
    second().subscriptions = {{"remove_ads", "sub-1", "2027-01-29", true}, {"", "sub-2", "", false}};
    start();
    EXPECT_EQ(second().subscriptionAsks, 1);
    EXPECT_TRUE(economy->inventory.adsAreRemoved) << "the subscription's product is owned";
    EXPECT_TRUE(log.contains("[RuStore] Active subscription: remove_ads, expires: 2027-01-29, grace: True"));
    EXPECT_TRUE(log.contains("[RuStore] NonConsumable remove_ads: PURCHASED"));
    EXPECT_TRUE(second().purchasesAsked.empty()) << "nothing is bought";

    restartEngine();
    second().subscriptionsAnswer = platform::Scripted::failure();
    // The first start saved that ads are removed. Without deleting this, the flag would be true
    // again whatever the subscription query answers.
    store().deleteKey("LocalUserInventory");
    start();
    EXPECT_FALSE(economy->inventory.adsAreRemoved);
    EXPECT_TRUE(log.contains("RestoreSubscriptions failed"));
}

// One engine serves the rows in turn. The exact event list shows that a start is reported before
// its outcome, and the detail of the last event tells the kinds of failure apart.
TEST_F(SecondStoreTest, EachOutcomeSendsTheSecondStoresEventsAndShowsItsDialog) {
    struct Case {
        const char* name;
        PurchaseStatus outcome;
        // Matters for the rows whose outcome is Failed; the paid and cancelled rows carry Other as
        // a filler.
        PurchaseFailure failure;
        std::vector<std::string> events;
        const char* detailKey;
        const char* detail; // of the last event
        bool failureDialog;
    } cases[] = {
        {"paid", PurchaseStatus::Succeeded, PurchaseFailure::Other,
         {"purchase_status_started", "purchase_status_completed"}, "source", "shop", false},
        {"cancelled", PurchaseStatus::Canceled, PurchaseFailure::Other,
         {"purchase_status_started", "purchase_status_canceled"}, "source", "rustore", true},
        {"payment failed", PurchaseStatus::Failed, PurchaseFailure::Exception,
         {"purchase_status_started", "purchase_status_failed"}, "receipt", "rustore_purchase_exception", true},
        {"network", PurchaseStatus::Failed, PurchaseFailure::Network,
         {"purchase_status_started", "purchase_status_failed"}, "receipt", "rustore_network_error", true},
        {"other", PurchaseStatus::Failed, PurchaseFailure::Other,
         {"purchase_status_started", "purchase_status_failed"}, "receipt", "rustore_error", true},
    };
    game::Constants::kinoa_enabled = false; // else the started and completed states are not sent
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        second().purchaseOutcome = c.outcome;
        second().failureKind = c.failure;
        doubles.analytics->events.clear();
        shown.clear();
        buy("starter"); // an offer pack: the first store would say "special_offer"
        frames(4);
        EXPECT_EQ(events(), c.events);
        const auto* last = doubles.analytics->last(c.events.back());
        ASSERT_TRUE(last);
        EXPECT_EQ(last->text(c.detailKey), c.detail);
        EXPECT_EQ(wasShown(DialogIDs::StarterPackUnsuccessfulPurchaseDialog), c.failureDialog) << "the pack's own failure";
        // Also needed by the next row, since a purchase started while another is in progress would
        // be dropped.
        EXPECT_FALSE(iap->purchaseInProgress);
    }
}

// The hook set here answers true, as if another offer had taken the place of the failure dialog.
// The ordinary dialog must open all the same when this store fails to sell the removal of ads.
TEST_F(SecondStoreTest, AFailedAdRemovalShowsTheOrdinaryFailure) {
    game::StoreHooks::setFailedAdRemovalOffer([] { return true; });
    start();
    second().purchaseOutcome = PurchaseStatus::Failed;
    shown.clear();
    buy("remove_ads");
    frames(4);
    EXPECT_TRUE(wasShown(DialogIDs::UnsuccessfulPurchaseDialog)) << "no other offer stands in for it";
    game::registerAdsGrants(); // the game's own offer back
}

// The store itself is available here, and just the product query fails. Both managers must keep
// reporting the prices as unread, and the label stays blank although the double has 99 RUB on
// offer.
TEST_F(SecondStoreTest, AFailedProductQueryLeavesThePricesUnread) {
    second().productsAnswer = platform::Scripted::failure();
    start();
    EXPECT_FALSE(iap->getPriceFinished);
    EXPECT_FALSE(manager->getPriceFinished);
    EXPECT_EQ(iap->GetInappPrice("coins_500"), "");
    EXPECT_TRUE(log.contains("GetProducts failed"));
}

} // namespace
