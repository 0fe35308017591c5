// When offers show by themselves (main menu, level end, missing balance) and
// the targeting signals they send.

#include "game/offers/OffersFixture.h"

#include "engine/util/NumberFormat.h"
#include "game/ads/CustomAdMobInterstitialInstance.h"
#include "game/analytics/CurrencyConversationHelper.h"
#include "game/analytics/UserEarningsController.h"
#include "game/liveops/FirebaseCustomController.h"

namespace offers_test {
namespace {

using game::DialogIDs;

class OfferTriggersTest : public OffersFixture {
protected:
    int offerDialogs() const { return static_cast<int>(std::count(shown.begin(), shown.end(), DialogIDs::NewSpecialOfferDialog)); }
    // One showing of the main menu; the offer it showed, if any.
    std::string menuShowing() {
        // The count tells whether something was shown, since the selected id may still be that of
        // an earlier showing. Enabling and disabling follow each other without a frame, so the
        // offer has to open within EnableOfferDisplay itself.
        const int before = offerDialogs();
        trigger->EnableOfferDisplay();
        trigger->DisableOfferDisplay();
        return offerDialogs() > before ? manager->selectedOfferIdForDialog : std::string("-");
    }
};

TEST_F(OfferTriggersTest, MainMenuShowingsTakeTheReadyOffersInTurn) {
    Offer once = offer("once");
    // The other offers keep the 0 from offer(), which sets no limit on showings.
    once.maxTimesToShow = 1;
    process({offer("a"), offer("b"), offer("end", Placement::LevelComplete), once}, {"a", "b", "end", "once"});
    ui->DialogShown(DialogIDs::MainMenu);
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) seen.push_back(menuShowing());
    // The turn runs a, b, once and then starts over. "once" has used up its single showing, so the
    // second round is just a, b and the third begins with a. "end" belongs to the level end and is
    // passed over.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "once", "a", "b", "a"}));
    EXPECT_EQ(manager->GetActiveOfferByID("once")->timesShown, 1);
}

TEST_F(OfferTriggersTest, MainMenuOffersWaitForTheTutorialAndSkipTheQuietLevel) {
    process({offer("a")}, {"a"});
    ui->DialogShown(DialogIDs::MainMenu);
    // The fixture sets this key for all tests; taking it away puts the player back into the
    // tutorial.
    store().deleteKey(game::NewSpecialOffersManager::kTutorialKey);
    EXPECT_EQ(menuShowing(), "-");
    store().setInt(game::NewSpecialOffersManager::kTutorialKey, 1);
    auto* order = add<game::LevelOrder>("Order");
    // The quiet level is compared with the started level, so any other index, such as the 2 below,
    // lets the offer through again.
    order->startedLevelIndex = game::NewSpecialOfferTrigger::kQuietLevelIndex;
    EXPECT_EQ(menuShowing(), "-");
    order->startedLevelIndex = 2;
    EXPECT_EQ(menuShowing(), "a");
    ui->DialogClosed(DialogIDs::MainMenu);
    EXPECT_EQ(menuShowing(), "-") << "the main menu must be on screen";
}

TEST_F(OfferTriggersTest, AnOfferThatGetsReadyShowsOnTheOpenMainMenu) {
    ui->DialogShown(DialogIDs::MainMenu);
    // Nothing is ready yet, but the trigger stays enabled and keeps waiting. The offer then shows
    // as soon as process() has made it ready, with no further call to the trigger.
    trigger->EnableOfferDisplay();
    EXPECT_EQ(offerDialogs(), 0);
    process({offer("late")}, {"late"});
    EXPECT_EQ(offerDialogs(), 1);
    // "late" has no showing limit and is still active, so nothing but the rule of one offer per
    // menu showing keeps it from opening again.
    game::UIManager::Close(DialogIDs::NewSpecialOfferDialog);
    EXPECT_EQ(offerDialogs(), 1) << "one offer per showing of the main menu";
}

TEST_F(OfferTriggersTest, ALevelEndOfferShowsOnEveryThirdLevelEnd) {
    Offer third = offer("third", Placement::LevelComplete);
    // Each call to OpenLevelCompleteOffer counts once. Calls one and two return false, the third
    // opens the offer and resets the count, and the fourth leaves it at 1.
    third.triggerCount = 3;
    process({third}, {"third"});
    ui->DialogShown(DialogIDs::LevelDone);
    std::vector<bool> opened;
    for (int i = 0; i < 4; ++i) {
        opened.push_back(game::NewSpecialOfferTrigger::OpenLevelCompleteOffer());
        EXPECT_EQ(game::liveOpsStatics.newSpecialOfferOpenedFromLevelComplete, opened.back()) << i;
        // Cleared by hand, as no offer dialog exists here to use it up. The true left by the third
        // call would otherwise fail the check in the fourth round.
        game::liveOpsStatics.newSpecialOfferOpenedFromLevelComplete = false;
    }
    EXPECT_EQ(opened, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(offerDialogs(), 1);
    EXPECT_EQ(manager->GetActiveOfferByID("third")->triggerCallCounter, 1) << "counting starts again after a showing";
}

TEST_F(OfferTriggersTest, NoLevelEndOfferIsReportedWhenNoDialogOpens) {
    process({offer("end", Placement::LevelComplete)}, {"end"});
    // The return value and the static flag have to agree: a caller that is told true leaves the
    // next step to the offer dialog, so a true without a dialog would stop the level flow.
    EXPECT_FALSE(game::NewSpecialOfferTrigger::OpenLevelCompleteOffer()) << "the level-done dialog is not on screen";
    EXPECT_FALSE(game::liveOpsStatics.newSpecialOfferOpenedFromLevelComplete);
    ui->DialogShown(DialogIDs::LevelDone);
    trigger->autoShowDialogOnTrigger = false;
    EXPECT_FALSE(game::NewSpecialOfferTrigger::OpenLevelCompleteOffer());
    EXPECT_FALSE(game::liveOpsStatics.newSpecialOfferOpenedFromLevelComplete);
    // One showing is counted over both calls, although neither of them opened a dialog.
    EXPECT_EQ(manager->GetActiveOfferByID("end")->timesShown, 1) << "marked shown all the same";
    EXPECT_EQ(offerDialogs(), 0);
}

TEST_F(OfferTriggersTest, RunningOutOfHintsAndCoinsShowsTheMissingBalanceOfferOnThePlainHud) {
    process({offer("short", Placement::MissingBalance)}, {"short"});
    ui->DialogShown(DialogIDs::GamePlayMenu);
    ui->DialogShown(DialogIDs::SettingsDialog);
    // One hint is left and the coins are few, so spending it is what runs the balance down. The
    // settings dialog lies over the gameplay screen at that moment, and the offer is kept as
    // pending instead of being opened or lost.
    economy->inventory.coinsBalance = 10;
    economy->inventory.hintsBalance = 1;
    economy->SpendHint();
    EXPECT_EQ(offerDialogs(), 0);
    EXPECT_TRUE(trigger->hasPendingMissingBalanceOffer);
    EXPECT_EQ(store().getInt("user_low_balance"), 1);
    ui->DialogClosed(DialogIDs::SettingsDialog);
    game::UIManager::Close(DialogIDs::SettingsDialog);
    EXPECT_EQ(offerDialogs(), 1) << "shown once only the gameplay screen is left";
    EXPECT_EQ(manager->selectedOfferIdForDialog, "short");
}

class OfferSignalsTest : public OffersFixture {
protected:
    // The backend is marked as started and fetched by hand and gets one frame, so the tests begin
    // with signals going straight to the analytics double.
    void SetUp() override {
        OffersFixture::SetUp();
        backend = add<game::FirebaseCustomController>("Backend");
        backend->initialized = true; // the hub sends once the backend has started
        backend->remoteDataFetched = true;
        frames(1);
    }
    // The lookup adds an empty entry for a name that was not sent, so a missing signal reads as an
    // empty string and fails the comparison plainly.
    const std::string& property(const std::string& name) { return doubles.analytics->userProperties[name]; }
    game::FirebaseCustomController* backend = nullptr;
};

TEST_F(OfferSignalsTest, SessionStartsSendTheCountersAndOneForcedFetch) {
    // Both values are stored beforehand to show that a session start reports kept counters as well
    // as raising its own.
    store().setInt("user_low_balance", 4);
    store().setFloat("user_last_purchase_value", 2.99f);
    manager->OnSessionStart();
    EXPECT_EQ(property("user_session_count"), "1");
    EXPECT_EQ(property("user_low_balance"), "4");
    EXPECT_EQ(property("user_days_since_install"), "0");
    EXPECT_EQ(property("user_last_purchase_value"), "2.99");
    frames(2);
    // Several properties are sent at one session start, yet they lead to a single fetch.
    EXPECT_EQ(doubles.remoteConfig->fetchCalls, 1);

    clock.advance(3600); // the same calendar day
    manager->OnSessionStart();
    EXPECT_EQ(property("user_days_since_install"), "0");
    // One hour and then a full day after the first session: the day count goes up by one, while
    // each of the three starts raises the session count.
    clock.advance(24 * 3600);
    manager->OnSessionStart();
    EXPECT_EQ(property("user_session_count"), "3");
    EXPECT_EQ(property("user_days_since_install"), "1");
}

TEST_F(OfferSignalsTest, ABurstOfSignalsAsksForOneForcedFetch) {
    // The three signals fall into the same frame. Each property is sent at once, while the
    // requests for a fetch are gathered and answered together when the frames run.
    manager->OnLevelComplete();
    manager->OnRewardedAdWatched();
    manager->OnPurchaseMade(9.99f);
    EXPECT_EQ(property("user_level_completes"), "1");
    EXPECT_EQ(property("user_rewarded_watched"), "1");
    EXPECT_EQ(property("user_last_purchase_value"), "9.99");
    EXPECT_FLOAT_EQ(store().getFloat("user_last_purchase_value"), 9.99f);
    frames(3);
    EXPECT_EQ(doubles.remoteConfig->fetchCalls, 1);
    // The gathering ends with the fetch, so a signal that comes later asks for a new one and the
    // total becomes 2.
    manager->OnInterstitialAdShown();
    frames(3);
    EXPECT_EQ(doubles.remoteConfig->fetchCalls, 2);
}

// The signals come from where they happen: the analytics' session start and
// watched video, the earnings' counted purchase and the interstitial's opening.
TEST_F(OfferSignalsTest, AnalyticsAdsAndEarningsSendTheirSignalsToTheManager) {
    // From here on no signal method of the manager is called by the test; each one has to arrive
    // through the component where it happens.
    analytics->LogSessionStartNewEvent();
    EXPECT_EQ(property("user_session_count"), "1") << "a session start";
    EXPECT_EQ(store().getInt("user_session_count"), 1);

    analytics->LogRewardWatched("rewarded_unit");
    analytics->LogRewardWatched("rewarded_unit");
    EXPECT_EQ(property("user_rewarded_watched"), "2") << "each watched video";

    auto* earnings = add<game::UserEarningsController>("Earnings");
    // The price list is filled by hand because the earnings look up the value of a purchase by its
    // product id.
    game::UserEarningsController::inappPricesDictionary["coins_500"] = {2.99f, "USD"};
    earnings->AddNewInAppToEarningsHandler("coins_500");
    // The expected value comes from the same conversion the game uses, so the test does not repeat
    // a rate.
    const float usd = game::CurrencyConversationHelper::ReturnPriceInUSDollars("USD", 2.99f);
    EXPECT_FLOAT_EQ(store().getFloat("user_last_purchase_value"), usd) << "a counted purchase, in US dollars";
    EXPECT_EQ(property("user_last_purchase_value"), engine::shortestNumberText(usd));

    auto* interstitial = add<game::CustomAdMobInterstitialInstance>("Interstitial");
    // The opening is reported through this flag, which is picked up in the next frame. The second
    // frame below must not count the same opening again.
    interstitial->onAdOpenedBool = true;
    frames(1);
    EXPECT_EQ(property("user_impressions"), "1") << "an interstitial that opened";
    frames(1);
    EXPECT_EQ(property("user_impressions"), "1") << "once per opening";

    // The manager listens to the analytics, so it has to let go when it is destroyed; a listener
    // left behind would be called on a dead object. The frame lets the destruction take place, and
    // the manager pointer must not be used after it.
    world().destroy(manager->gameObject());
    frames(1);
    analytics->LogRewardWatched("rewarded_unit");
    EXPECT_EQ(property("user_rewarded_watched"), "2") << "a destroyed manager hears nothing";
}

TEST_F(OfferSignalsTest, NoForcedFetchDuringTheTutorialAndNothingWithoutAnalytics) {
    // Two separate gates are tried in turn. Without the tutorial key the counter is sent but no
    // fetch follows; with analytics logging off the property keeps its old "1" as well.
    store().deleteKey(game::NewSpecialOffersManager::kTutorialKey);
    manager->OnLevelComplete();
    frames(3);
    EXPECT_EQ(property("user_level_completes"), "1") << "still sent";
    EXPECT_EQ(doubles.remoteConfig->fetchCalls, 0);
    store().setInt(game::NewSpecialOffersManager::kTutorialKey, 1);
    game::analyticsStatics.firebaseLogEnabled = false;
    manager->OnLevelComplete();
    frames(3);
    EXPECT_EQ(property("user_level_completes"), "1");
    EXPECT_EQ(doubles.remoteConfig->fetchCalls, 0);
    // Ads were not removed in this test, so the call ends in a log line.
    manager->OnAdsRemoved();
    EXPECT_TRUE(log.contains("adsAreRemoved is false"));
}

} // namespace
} // namespace offers_test
