// Store purchases from the buy to the grant on the store double: each store
// outcome, orders settled later, forged receipts, results from another
// thread, the combined success dialog, coin purchases, and what survives a
// restart.
#include "EconomyFixture.h"

#include "game/economy/StoreOrderJournal.h"
#include "game/Constants.h"
#include "game/shop/ShopDialogMain.h"

using namespace economy_test;
using game::DialogIDs;
using platform::PurchaseStatus;
using JournalState = game::StoreOrderJournal::State;

namespace {

// Each test steers the store double through its fields, starts a purchase or plants an order, and
// then advances frames or seconds so that the answer can arrive before the results are read.
class PurchaseRoadTest : public EconomyFixture {
protected:
    void SetUp() override {
        // The offers have to be in place before the base SetUp runs, because the store is expected
        // to be connected when it returns. The number after the label is the price in millionths
        // of the currency, so 0.99 EUR is 990000.
        doubles.store->offered = {{"coins_500", "500 coins", "0.99 EUR", 990000, "EUR"},
                                  {"coins_1200", "1200 coins", "1.99 EUR", 1990000, "EUR"},
                                  {"hints_5", "5 hints", "0.49 EUR", 490000, "EUR"},
                                  {"starter", "Starter", "2.99 EUR", 2990000, "EUR"}};
        EconomyFixture::SetUp();
        ASSERT_TRUE(iap->storeConnected);
    }
    platform::StoreDouble& billing() { return *doubles.store; }
    std::optional<JournalState> journalOf(const std::string& transactionId) const { return iap->journal().state(transactionId); }
};

TEST_F(PurchaseRoadTest, EachStoreOutcomeGrantsOnlyAPaidOrderAndConfirmsItAfterTheGrantIsStored) {
    // The row for a waiting payment names the failure dialog with dialogShown false, which checks
    // that an unpaid order is not presented as a failed one.
    struct Case {
        const char* name;
        PurchaseStatus outcome;
        int coins;             // after the purchase
        bool confirmed;        // the order was confirmed to the store
        DialogIDs dialog;      // what the player sees
        bool dialogShown;
        const char* analytics; // the purchase status event sent
    } cases[] = {
        {"paid", PurchaseStatus::Succeeded, 500, true, DialogIDs::SuccessfulPurchaseDialog, true, "purchase_status_completed"},
        {"failed", PurchaseStatus::Failed, 0, false, DialogIDs::UnsuccessfulPurchaseDialog, true, "purchase_status_failed"},
        {"cancelled", PurchaseStatus::Canceled, 0, false, DialogIDs::UnsuccessfulPurchaseDialog, true, "purchase_status_canceled"},
        {"waiting for payment", PurchaseStatus::Pending, 0, false, DialogIDs::UnsuccessfulPurchaseDialog, false, "purchase_status_pending"},
    };
    game::Constants::kinoa_enabled = false; // else the completed state is not sent
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from zero coins. Without this the 500 of the paid row would still be
        // there in the failed row, which expects 0.
        economy->coins = 0;
        economy->RefreshInventoryAfterSave();
        shown.clear();
        billing().confirmed.clear();
        doubles.analytics->events.clear();
        billing().purchaseOutcome = c.outcome;
        buy("coins_500");
        // Read before time moves on, while the order is still open. A second later the flag must
        // be down in each row, the waiting one included, or a slow payment would block further
        // purchases.
        EXPECT_TRUE(iap->purchaseInProgress);
        seconds(1);
        EXPECT_EQ(economy->coins, c.coins);
        // Memory and storage are compared separately, since a balance held in memory alone would
        // be lost on a restart although the store was told the order is done.
        EXPECT_EQ(storedCoins(), c.coins) << "the balance is stored";
        EXPECT_EQ(billing().confirmed.size(), c.confirmed ? 1u : 0u);
        EXPECT_EQ(wasShown(c.dialog), c.dialogShown);
        EXPECT_EQ(doubles.analytics->count(c.analytics), 1u);
        EXPECT_FALSE(iap->purchaseInProgress) << "a new purchase may start";
    }
}

// Two orders are left waiting and then settled in opposite ways, the refunded one first, so the
// balance can be checked at 0 before the paid one raises it to 500.
TEST_F(PurchaseRoadTest, APendingOrderIsGrantedOnlyOnceItIsPaidAndNeverWhenRefunded) {
    billing().purchaseOutcome = PurchaseStatus::Pending;
    buy("coins_500");
    frames(3);
    ASSERT_EQ(billing().pending.size(), 1u);
    const std::string paidLater = billing().pending[0].transactionId;
    EXPECT_EQ(journalOf(paidLater), JournalState::Pending) << "the waiting order is recorded";
    buy("coins_1200");
    frames(3);
    const std::string refunded = billing().pending[1].transactionId;
    EXPECT_EQ(economy->coins, 0);

    billing().settle(refunded, PurchaseStatus::Refunded);
    frames(3);
    EXPECT_EQ(economy->coins, 0);
    EXPECT_FALSE(journalOf(refunded)) << "a refunded order is forgotten";

    billing().settle(paidLater, PurchaseStatus::Succeeded);
    frames(3);
    EXPECT_EQ(economy->coins, 500);
    EXPECT_EQ(billing().confirmed, std::vector<std::string>{paidLater});
    // The repeat carries a transaction id that was already granted, so the balance must stay at
    // 500 instead of reaching 1000.
    billing().settle(paidLater, PurchaseStatus::Succeeded); // reported twice
    frames(3);
    EXPECT_EQ(economy->coins, 500) << "granted once";
}

TEST_F(PurchaseRoadTest, AForgedReceiptIsRefusedAndTheOrderIsNotConfirmed) {
    struct Case {
        const char* name;
        std::function<void(platform::StoreDouble&)> forge;
    } cases[] = {
        {"signed with another key", [](platform::StoreDouble& s) { s.forgeSignatures = true; }},
        {"not signed", [](platform::StoreDouble& s) { s.signingKey.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.forge(billing());
        log.clear();
        buy("coins_500");
        seconds(1);
        EXPECT_EQ(economy->coins, 0);
        EXPECT_TRUE(billing().confirmed.empty());
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "fails the signature check"));
        ASSERT_TRUE(doubles.analytics->last("purchase_status_failed"));
        EXPECT_FALSE(doubles.analytics->last("purchase_status_failed")->has("receipt"));
        // Undoes both kinds of forging, so that the next row has a single fault and the order made
        // after the loop is signed correctly.
        billing().forgeSignatures = false;
        billing().signingKey = platform::StoreDouble::kTestKey;
    }
    // A genuine receipt of one order does not pay for another.
    platform::Purchase genuine = billing().addOrder("coins_500", PurchaseStatus::Succeeded);
    // The receipt and signature still belong to the order for 500 coins. Accepting the altered
    // order would pay out 1200.
    genuine.productId = "coins_1200";
    genuine.transactionId = "test-other";
    // Replaces the whole list, which also removes the genuine order that addOrder put there. Left
    // in place it would be granted by the restore and the balance would be 500.
    billing().pending = {genuine};
    iap->RestorePurchases();
    frames(3);
    EXPECT_EQ(economy->coins, 0);
}

// The order first waits for payment so that its signature and id can be copied from the double.
// After it is settled, both strings are searched for in each event parameter and each log line.
TEST_F(PurchaseRoadTest, NoSecretReachesAnalyticsOrTheLog) {
    billing().purchaseOutcome = PurchaseStatus::Pending;
    buy("coins_500");
    frames(3);
    const platform::Purchase order = billing().pending.at(0);
    billing().settle(order.transactionId, PurchaseStatus::Succeeded);
    seconds(1);
    ASSERT_EQ(economy->coins, 500);
    for (const platform::RecordedEvent& e : doubles.analytics->events)
        for (const auto& [key, value] : e.parameters) {
            SCOPED_TRACE(e.name + "." + key);
            const std::string text = e.text(key);
            EXPECT_EQ(text.find(order.signature), std::string::npos);
            EXPECT_EQ(text.find(order.transactionId), std::string::npos);
            EXPECT_EQ(text.find("orderId"), std::string::npos) << "no receipt";
        }
    for (const engine::LogEntry& line : log.entries()) {
        EXPECT_EQ(line.message.find(order.signature), std::string::npos);
        EXPECT_EQ(line.message.find(order.transactionId), std::string::npos) << line.message;
    }
}

// Joining the store's threads before the first check makes the test deterministic. The answer has
// been delivered by then, so a balance of 0 means it is waiting for the main thread's next frames.
TEST_F(PurchaseRoadTest, ResultsFromAnotherThreadReachTheInventoryOnTheMainThread) {
    billing().answerFromThread = true;
    buy("coins_500");
    billing().joinThreads();
    EXPECT_EQ(economy->coins, 0) << "nothing is granted on the store's thread";
    frames(3);
    EXPECT_EQ(economy->coins, 500);
    EXPECT_EQ(billing().confirmed.size(), 1u);
}

// The first half turns 500 and 1200 coins into one dialog item of 1700. In the second, the starter
// pack brings 1000 coins and 5 hints and joins with 500 coins into 1500 coins and 5 hints; the
// pack decides which dialog opens.
TEST_F(PurchaseRoadTest, CoinBundlesBoughtTogetherShowOneDialogWithTheirSumAndAPackGoesToItsDialog) {
    buy("coins_500");
    frames(3);
    buy("coins_1200");
    seconds(0.2);
    EXPECT_FALSE(wasShown(DialogIDs::SuccessfulPurchaseDialog)) << "the debounce waits";
    seconds(1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), DialogIDs::SuccessfulPurchaseDialog), 1);
    ASSERT_TRUE(game::EconomyConstants::purchasableItemStatic);
    EXPECT_EQ(game::EconomyConstants::purchasableItemStatic->amount, 1700);
    EXPECT_EQ(economy->coins, 1700) << "granted as they were paid";
    EXPECT_TRUE(game::EconomyConstants::pendingPurchasedItems.empty());

    shown.clear();
    buy("starter");
    frames(3);
    buy("coins_500");
    seconds(1.5);
    EXPECT_TRUE(wasShown(DialogIDs::StarterPackSuccessfulPurchaseDialog));
    const auto& combined = game::EconomyConstants::purchasableItemStatic;
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->rewards, (std::vector<Reward>{{EconomyItemType::Coins, 1500}, {EconomyItemType::Hints, 5}}));
    EXPECT_EQ(economy->coins, 1700 + 1500);
    EXPECT_EQ(economy->hints, 5) << "every item of the pack is granted";
}

// A running purchase holds the dialog back up to a limit. After 3 seconds it is still held, and
// one second later it opens although the second purchase has no answer.
TEST_F(PurchaseRoadTest, ADebounceWaitsForARunningPurchaseAtMostThreeSeconds) {
    buy("coins_500");
    frames(3);
    // Set after the first purchase was answered, so it slows down the second alone. The delay far
    // exceeds the four seconds simulated here, which leaves the time limit as the reason for the
    // dialog to open.
    billing().purchaseDelayFrames = 100000; // the second never answers
    buy("coins_1200");
    ASSERT_TRUE(iap->purchaseInProgress);
    seconds(0.5 + 2.5);
    EXPECT_FALSE(wasShown(DialogIDs::SuccessfulPurchaseDialog));
    seconds(1);
    EXPECT_TRUE(wasShown(DialogIDs::SuccessfulPurchaseDialog));
}

// The store sells the product but the catalogue lacks it. The order stays in the journal as Paid,
// and a later restore delivers and confirms that same order once the item has been added.
TEST_F(PurchaseRoadTest, AnOrderWithoutACatalogueItemStaysUnconfirmedUntilTheItemExists) {
    billing().offered.push_back({"coins_9000", "", "9.99 EUR", 9990000, "EUR"});
    platform::Purchase order = billing().addOrder("coins_9000", PurchaseStatus::Succeeded);
    iap->RestorePurchases();
    frames(3);
    EXPECT_TRUE(billing().confirmed.empty()) << "paid goods are not given up";
    EXPECT_EQ(journalOf(order.transactionId), JournalState::Paid);
    iap->inApps.push_back(storeItem("coins_9000", Type::Coins, 9000));
    iap->RestorePurchases();
    frames(3);
    EXPECT_EQ(economy->coins, 9000);
    EXPECT_EQ(billing().confirmed, std::vector<std::string>{order.transactionId});
}

// The order is paid and its item is in the catalogue, but with an amount of 0 and no offer set up
// by the test. Confirming it would end the order with nothing handed over.
TEST_F(PurchaseRoadTest, AnOrderWhoseItemDeliversNothingIsNotConfirmed) {
    billing().offered.push_back({"offer_77", "", "4.99 EUR", 4990000, "EUR"});
    iap->inApps.push_back(storeItem("offer_77", Type::SpecialOffer_NewSystem, 0, "new_special_offer_77"));
    buy("offer_77");
    seconds(1);
    EXPECT_TRUE(billing().confirmed.empty());
    ASSERT_EQ(billing().pending.size(), 1u);
    EXPECT_EQ(journalOf(billing().pending[0].transactionId), JournalState::Paid) << "kept for a later delivery";
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "delivered nothing"));
    EXPECT_EQ(store().getInt("user_purchasers_count", 0), 0);
}

TEST_F(PurchaseRoadTest, ARestartGrantsOnlyPaidOrdersAndNeverAGrantTwice) {
    // A grant whose confirmation the store never got.
    buy("hints_5");
    frames(3);
    ASSERT_EQ(economy->hints, 5);
    ASSERT_EQ(billing().confirmed.size(), 1u);
    const std::string lost = billing().confirmed[0];

    restartEngine();
    billing().confirmed.clear();
    // Reusing the old transaction id makes the store report an order that the journal knows as
    // granted. A second grant would raise the hints from 5 to 10. The orders are added before
    // build(), because the managers pick them up as they start.
    billing().addOrder("hints_5", PurchaseStatus::Succeeded, lost);
    const platform::Purchase paid = billing().addOrder("coins_500", PurchaseStatus::Succeeded);
    const platform::Purchase waiting = billing().addOrder("coins_1200", PurchaseStatus::Pending);
    build();
    frames(3);
    EXPECT_EQ(economy->coins, 500) << "the paid order is granted";
    EXPECT_EQ(economy->hints, 5) << "the granted one is only confirmed";
    EXPECT_EQ(journalOf(waiting.transactionId), JournalState::Pending) << "the waiting one is kept";
    std::vector<std::string> confirmed = billing().confirmed;
    std::sort(confirmed.begin(), confirmed.end());
    std::vector<std::string> expected{lost, paid.transactionId};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(confirmed, expected);

    restartEngine();
    build();
    frames(3);
    EXPECT_EQ(economy->coins, 500);
    EXPECT_EQ(economy->hints, 5);
    EXPECT_FALSE(journalOf(lost)) << "finished orders leave the journal";
}

// Ownership reported by the store restores the removal of ads on the first start. On the second
// the saved inventory already has it, so there is nothing to restore.
TEST_F(PurchaseRoadTest, AnOwnedRemoveAdsProductIsGivenBackOnceAndNotCountedAgain) {
    PurchasableItem removeAds = storeItem("remove_ads", Type::DurableInApp, 0);
    removeAds.purchaseType = Pay::NonConsumable;
    auto catalogue = defaultCatalogue();
    catalogue.push_back(removeAds);
    restartEngine();
    billing().owned = {"remove_ads"};
    build(catalogue);
    EXPECT_TRUE(economy->inventory.adsAreRemoved) << "given back on a new install";
    EXPECT_EQ(store().getInt("user_purchasers_count", 0), 0) << "not a new purchase";
    restartEngine();
    log.clear();
    build(catalogue);
    EXPECT_TRUE(economy->inventory.adsAreRemoved);
    EXPECT_FALSE(log.contains("CheckInappReward restored")) << "not again while ads stay removed";
}

// The product is coins_500 in each row; the dialog follows from the remote config id and the
// additional data.
TEST_F(PurchaseRoadTest, AFailedPurchaseOpensTheDialogOfWhatWasBought) {
    struct Case {
        const char* remoteConfigId;
        const char* additionalData;
        DialogIDs dialog;
    } cases[] = {
        {"", "new_sp_offer_7", DialogIDs::NewSpecialOfferUnsuccessfulPurchaseDialog},
        {"starter_pack", "", DialogIDs::StarterPackUnsuccessfulPurchaseDialog},
        {"special_offer", "", DialogIDs::SpecialOfferStandardUnsuccessfulPurchaseDialog},
        {"special_offer_temp", "", DialogIDs::SpecialOfferTempUnsuccessfulPurchaseDialog},
        {"coins_pack", "", DialogIDs::UnsuccessfulPurchaseDialog},
    };
    billing().purchaseOutcome = PurchaseStatus::Failed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog == DialogIDs::UnsuccessfulPurchaseDialog ? "plain" : c.remoteConfigId);
        shown.clear();
        // Written again for each row, because each failed purchase has to delete it, also when the
        // item is not a special offer.
        store().setString("pending_new_sp_offer_id", "7");
        PurchasableItem item = storeItem("coins_500", Type::Coins, 500, c.remoteConfigId);
        item.additionalData = c.additionalData;
        economy->PurchaseItem(item);
        frames(3);
        EXPECT_EQ(shown, std::vector<DialogIDs>{c.dialog});
        EXPECT_FALSE(store().hasKey("pending_new_sp_offer_id")) << "a stale offer marker cannot deliver later";
    }
}

// The delay keeps the first purchase open when the second call comes in. The second is discarded
// rather than queued: after a full second the store was asked once and the balance is 500, not
// 1000.
TEST_F(PurchaseRoadTest, ASecondStartWhileOneRunsIsDropped) {
    billing().purchaseDelayFrames = 5;
    buy("coins_500");
    buy("coins_500");
    seconds(1);
    EXPECT_EQ(billing().purchasesAsked.size(), 1u);
    EXPECT_EQ(economy->coins, 500);
}

// Both stores offer coins_500, at 99 RUB here and 0.99 EUR on the first, so the price label as
// well as the list of requests shows which store answered.
TEST_F(PurchaseRoadTest, TheSecondStoreServesWhenItIsSwitchedOnBeforeTheStoreStarts) {
    restartEngine();
    auto second = std::make_shared<platform::SecondStoreDouble>();
    second->offered = {{"coins_500", "", "99 RUB", 99000000, "RUB"}};
    game::EconomyConstants::useRuStorePurchases = true;
    auto* manager = add<game::MyIAPManagerRuStore>("SecondStore");
    manager->store = second;
    manager->billing = second;
    build();
    buy("coins_500");
    frames(3);
    EXPECT_EQ(second->purchasesAsked, std::vector<std::string>{"coins_500"});
    EXPECT_TRUE(billing().purchasesAsked.empty());
    EXPECT_EQ(economy->coins, 500);
    EXPECT_EQ(iap->GetInappPrice("coins_500"), "99 RUB");
}

TEST_F(PurchaseRoadTest, TheOpenShopShowsItsSpinnerFromAStoreStartUntilTheOrderEnds) {
    auto* shop = add<game::ShopDialogMain>("Shop");
    shop->ShopSpinner = world().createObject("Spinner", shop->gameObject());
    shop->ShopSpinner->setActive(false);
    frames(1);
    struct Case {
        const char* name;
        PurchaseStatus outcome;
    } cases[] = {{"paid", PurchaseStatus::Succeeded}, {"failed", PurchaseStatus::Failed}, {"waiting for payment", PurchaseStatus::Pending}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        billing().purchaseOutcome = c.outcome;
        buy("coins_500");
        EXPECT_TRUE(shop->ShopSpinner->activeSelf()) << "the store works";
        seconds(1);
        EXPECT_FALSE(shop->ShopSpinner->activeSelf()) << "the order ended";
        EXPECT_FALSE(iap->purchaseInProgress);
    }

    // A closed shop shows no spinner, and none is left when it opens again.
    shop->gameObject()->setActive(false);
    // The purchase starts while the shop is inactive and the shop is reopened before any time
    // passes, so an order still under way must not bring the spinner back.
    buy("coins_500");
    shop->gameObject()->setActive(true);
    EXPECT_FALSE(shop->ShopSpinner->activeSelf());
    seconds(1);
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "not started")) << "no timeout was started on the closed shop";
}

} // namespace
