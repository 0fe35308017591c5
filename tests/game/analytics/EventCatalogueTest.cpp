// Events of the catalogue as a room's play sends them: the level chain and
// the balance of a finished and a skipped room, coin spends with their
// engagement counters, purchase states without receipts, and the rewarded
// video counter.
#include "AnalyticsFixture.h"

#include "game/economy/EconomyManager.h"

using namespace analytics_test;

namespace {

// SetUp builds an order of seven rooms with a level manager and an economy beside the hub, and
// play() puts one room in place, so that the hub's events have a level name, an index and a
// balance to report.
class EventCatalogueTest : public AnalyticsFixture {
protected:
    // The base set-up comes first because the components are added to what it creates. The closing
    // frame runs before a test starts a room.
    void SetUp() override {
        AnalyticsFixture::SetUp();
        order = add<game::LevelOrder>("LevelOrder");
        // Seven rooms are needed because one case plays index 6, reported as level_007.
        order->SetDefaultLevels(level_test::makeLevels({"A1", "A2", "A3", "A4", "A5", "A6", "A7"}));
        order->GenerateLevels(false, false);
        manager = add<game::LevelManager>("LevelManager");
        economy = add<game::EconomyManager>("Economy");
        frames(1);
    }
    // The room at `index` loaded and started, as the level list does it.
    std::shared_ptr<game::SingleLevel> play(int index) {
        // The index counts from zero and is not checked against the list, so it must stay between
        // 0 and 6 here.
        auto level = order->finalLevels[static_cast<size_t>(index)];
        // The index and the current level are set before levelStarted is raised, so its listeners
        // find the new room in place and not the one before.
        order->startedLevelIndex = index;
        manager->singleLevel = level;
        game::LevelManager::levelStarted.raise();
        level->levelState = game::SingleLevel::LevelState::Active;
        level->SetLevelStartTime();
        return level;
    }

    game::LevelOrder* order = nullptr;
    game::LevelManager* manager = nullptr;
    game::EconomyManager* economy = nullptr;
};

TEST_F(EventCatalogueTest, AFinishedAndASkippedRoomSendTheLevelChainAndThePaddedBalance) {
    // The two reports spell the same outcome differently: a skip is "Completed_Skip" in the level
    // report and "complete_skip" in the balance. Each case needs both texts.
    struct Case {
        int index;
        bool skip;
        const char* status;
        const char* balanceStatus;
        const char* completed; // the attribution event
    } cases[] = {
        {0, false, "Completed", "completed", "level_001_completed"},
        {6, true, "Completed_Skip", "complete_skip", "level_007_completed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        doubles.analytics->events.clear();
        doubles.audience->events.clear();
        auto level = play(c.index);
        // Set after play(), so that starting the room cannot overwrite it. The report must give
        // the same 42 as its duration.
        level->secondsInLevel = 42;
        economy->coins = 120;
        ASSERT_TRUE(c.skip ? level->LevelSkipped() : level->LevelCompleted());
        EXPECT_EQ(doubles.analytics->count("gameplay_levels"), 0u) << "sent from the main-thread queue";
        // The level report waits in a queue that is emptied as frames run. Without these frames
        // the lookups below would find no report.
        frames(2);

        // The list counts from 0 and the events from 1, so index 6 is sent as "007".
        const std::string index = EventLoggingController::GetLevelIndexInFormat(c.index + 1);
        const platform::RecordedEvent* balance = doubles.analytics->last("economy_balance_v2");
        ASSERT_TRUE(balance);
        EXPECT_EQ(balance->text("level_index"), index) << "padded, as every level index";
        EXPECT_EQ(balance->text("level_name"), level->levelName);
        EXPECT_EQ(balance->text("levelStatus"), c.balanceStatus);
        EXPECT_EQ(balance->number("coins"), 120);

        const platform::RecordedEvent* report = doubles.analytics->last("gameplay_levels");
        ASSERT_TRUE(report);
        EXPECT_EQ(report->text("level_status"), c.status);
        // The level report drops the first five characters of the name, while the balance event
        // above carries the full name. substr throws for a name shorter than five characters.
        EXPECT_EQ(report->text("level_name"), level->levelName.substr(5));
        EXPECT_EQ(report->text("level_index"), index);
        EXPECT_EQ(report->number("level_duration"), 42);
        EXPECT_TRUE(report->has("ltv_total_reset"));
        EXPECT_TRUE(report->has("ltv_adrevenue_reset"));
        EXPECT_EQ(doubles.audience->count(c.completed), 1u);
        EXPECT_TRUE(attributed(c.completed));
    }
}

TEST_F(EventCatalogueTest, AStartedRoomSendsNoCompletionAndTheCacheServesWithoutALevel) {
    // play() only prepares the room. The start report comes from LevelStarted and, like the
    // completion report, needs frames to go out.
    play(2)->LevelStarted();
    frames(2);
    EXPECT_EQ(doubles.analytics->last("gameplay_levels")->text("level_status"), "Started");
    EXPECT_TRUE(doubles.audience->events.empty());

    // With no current level the hub must answer from what it kept of room index 2: name A3 and
    // index 3. The index is a plain number in this event, not the padded text used elsewhere.
    manager->singleLevel = nullptr; // between rooms
    hub->MinigameProgress("completed", "safe");
    const platform::RecordedEvent* progress = doubles.analytics->last("gp_minigame_progress");
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->text("level_name"), "A3");
    EXPECT_EQ(progress->number("level_index"), 3);
}

TEST_F(EventCatalogueTest, SpendingCoinsSendsTheSpendThenBothEngagementCounters) {
    play(0);
    // The balance is lowered before the call, so the hub sees the state after the spend: 120 less
    // 50 leaves 70, which is low enough for the zero-currency event.
    economy->coins = 70; // 50 of 120 spent
    hub->CoinsSpent("hint_pack", 50, 120);
    EXPECT_EQ(names(*doubles.analytics), (std::vector<std::string>{"economy_spend_virtual_currency", "engage_zero_currency"}));
    // The services get different sets. The spend itself stays out of the audience service, and the
    // running spend total stays out of analytics.
    EXPECT_EQ(names(*doubles.audience), (std::vector<std::string>{"engage_zero_currency", "engage_spend_virtual_currency"}));
    const auto* spend = doubles.analytics->last("economy_spend_virtual_currency");
    EXPECT_EQ(spend->text("value_economy"), "50");
    EXPECT_EQ(spend->text("level_index"), "001");
    // The same counter is a number in analytics and a text in the audience service, so the two
    // need different accessors.
    EXPECT_EQ(doubles.analytics->last("engage_zero_currency")->number("count"), 1);
    EXPECT_EQ(doubles.audience->last("engage_zero_currency")->text("count"), "1");
    const auto* engage = doubles.audience->last("engage_spend_virtual_currency");
    EXPECT_EQ(engage->text("count"), "1");
    EXPECT_EQ(engage->text("value"), "50");

    // 530 less 30 leaves 500, which is too much for a second zero-currency event.
    economy->coins = 500;
    hub->CoinsSpent("skip_pack", 30, 530);
    // The value is the running total of all spends, 50 + 30 = 80, not the last amount.
    EXPECT_EQ(doubles.audience->last("engage_spend_virtual_currency")->text("value"), "80");
    EXPECT_EQ(doubles.analytics->count("engage_zero_currency"), 1u) << "enough coins left";
}

TEST_F(EventCatalogueTest, ZeroHelpsGoToAttributionOnlyForHintsAndSkips) {
    // Each pair holds a help type and how many attribution events it must give. Running out of
    // coins gives none here.
    const std::pair<const char*, size_t> cases[] = {{"coins", 0}, {"hint", 1}, {"all", 1}};
    int count = 0;
    for (const auto& [type, attribution] : cases) {
        SCOPED_TRACE(type);
        doubles.audience->events.clear();
        hub->EngageZeroEvent(type);
        // All help types share one stored counter, so it reads 1, 2 and 3 as the loop moves on,
        // whether or not the type reaches attribution.
        EXPECT_EQ(store().getInt("engage_zero_helps_count"), ++count);
        EXPECT_EQ(doubles.analytics->last("engage_zero_helps")->text("help_type"), type);
        EXPECT_EQ(doubles.audience->count("engage_zero_helps"), attribution);
    }
}

TEST_F(EventCatalogueTest, PurchaseStatesCarryNoReceiptAndFollowTheLiveOpsSwitch) {
    play(0);
    auto sendAll = [&] {
        // The balance is built inside the lambda, so the second run picks up the amounts set
        // between the two runs.
        const game::AnalyticsBalance balance{economy->coins, economy->hints, economy->skips};
        hub->LogPurchaseStatusStarted("coins_500", "order-1", balance);
        hub->LogPurchaseStatusPending("coins_500", "order-1");
        hub->LogPurchaseStatusValidated("coins_500", "consumable", "order-1", 4.99f, "shop", 1);
        hub->LogPurchaseStatusCompleted("coins_500", "order-1", "shop", balance);
    };
    // With this switch on, only the pending and validated states are sent. Started and completed
    // are held back, and all four go out once it is off.
    game::Constants::kinoa_enabled = true;
    sendAll();
    EXPECT_EQ(names(*doubles.analytics), (std::vector<std::string>{"purchase_status_pending", "purchase_status_validated"}));

    doubles.analytics->events.clear();
    game::Constants::kinoa_enabled = false;
    economy->coins = 10;
    // Hints and skips are set in the inventory, and sendAll reads them back through the economy's
    // own hints and skips.
    economy->inventory.hintsBalance = 2;
    economy->inventory.skipsBalance = 1;
    sendAll();
    ASSERT_EQ(doubles.analytics->events.size(), 4u);
    for (const auto& e : doubles.analytics->events) {
        EXPECT_FALSE(e.has("receipt")) << e.name;
        EXPECT_EQ(e.text("order_id"), "order-1") << e.name;
    }
    // The text joins level index, level name, product and the three balances with asterisks, in
    // this fixed order.
    EXPECT_EQ(doubles.analytics->last("purchase_status_completed")->text("inapp_full"), "001*A1*coins_500*c:10*h:2*s:1");

    game::Constants::firebaseLogEnabled = false;
    hub->LogPurchaseStatusCanceled("coins_500", "shop");
    EXPECT_EQ(doubles.analytics->count("purchase_status_canceled"), 0u) << "the switch holds for a cancel too";
}

TEST_F(EventCatalogueTest, RewardedVideosAreCountedAndMarkedAtOneThreeFiveAndTen) {
    // Only the exact counts 1, 3, 5 and 10 send a mark. The eleventh video sends none but is still
    // counted in the store.
    for (int i = 0; i < 11; ++i) hub->LogRewardWatched("unit");
    EXPECT_EQ(names(*doubles.audience),
              (std::vector<std::string>{"rw_watched_01", "rw_watched_03", "rw_watched_05", "rw_watched_10"}));
    EXPECT_EQ(store().getInt("watchedRewardedVideos"), 11);
}

} // namespace
