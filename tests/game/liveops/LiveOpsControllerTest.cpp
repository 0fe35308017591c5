// The live event on the game's side: joining rules, the entrance offer, the
// menu button, the countdown, rewards by place and the collection, on the
// fake clock.

#include "LiveEventFixture.h"

namespace liveevent_test {
namespace {

using Dialog = game::DialogIDs;
using Workday = game::LiveOpsWorkdayEventState;

class LiveOpsControllerTest : public LiveEventFixture {
protected:
    game::LiveOpsField& settings() { return liveOps->liveOpsSettings.field.liveOpsList[0]; }
    // An open event the player joins: two minutes long in the development test mode.
    void joinShortEvent() {
        // The mode must be on before the gate opens, because it decides both the window and the
        // two-minute length. Opting in comes last, when there is an open event to join.
        settings().devTestActive = true;
        tables().liveOpsRemoteConfigLoaded = true;
        tables().LiveOpsPlayerLoggedIn();
        settle(1);
        optIn();
    }
    void points(int n) {
        // The score travels through a shared variable that TryUpdateScore() picks up, so it has to
        // be set before the call.
        game::Constants::LiveOpsScore = n;
        liveOps->TryUpdateScore();
    }
    // Reads the stored row and not the list in memory. The player must have a row, as the result
    // is used without a check.
    int64_t storedScore() { return intOf(*myRow(), "Score"); }
};

// A stored need takes precedence over the settings: with 8 stored and 2 configured, 7 levels are
// too few. The maximum itself is excluded, so at a maximum of 8 a player with 7 levels may join
// and one with 8 may not.
TEST_F(LiveOpsControllerTest, ThePlayerMayJoinWithEnoughLevelsBelowTheMaximum) {
    struct Case {
        const char* what;
        bool enabled, seated;
        int storedNeed; // -1: absent
        int numberToStart, maximum, completed;
        bool may;
    };
    const Case cases[] = {
        {"the stored need is met", true, false, 8, 2, 100, 8, true},
        {"one level short", true, false, 8, 2, 100, 7, false},
        {"at the maximum", true, false, -1, 2, 8, 8, false},
        {"below the maximum", true, false, -1, 2, 8, 7, true},
        {"the settings' need without a stored one", true, false, -1, 9, 100, 8, false},
        {"no open event", false, false, -1, 0, 100, 8, false},
        {"already at a table", true, true, -1, 0, 100, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        liveOps->liveOpsEnabled = c.enabled;
        // Having a table key at all is what marks the player as seated. No such table needs to
        // exist.
        if (c.seated) store().setString("databaseKey", "t1");
        else store().deleteKey("databaseKey");
        if (c.storedNeed >= 0) store().setInt("liveOpsNumberToStart", c.storedNeed);
        else store().deleteKey("liveOpsNumberToStart");
        settings().numberToStartEvent = c.numberToStart;
        settings().maxNumberToStartEvent = c.maximum;
        completeLevels(c.completed);
        EXPECT_EQ(liveOps->CanUserOptInLiveOps(), c.may);
        // The completed count is also left in a shared variable. It is checked just for an open
        // event without a seat, the cases where the answer depends on levels.
        if (c.enabled && !c.seated) {
            EXPECT_EQ(game::Constants::LiveOpsKeyVariable, c.completed);
        }
    }
}

// The first level start is always passed over. After that an offer is remembered together with the
// need it was made for, so a repeat comes when the need changes and not at each level.
TEST_F(LiveOpsControllerTest, TheEntranceIsOfferedOncePerNeedAndNeverAtTheFirstLevelStart) {
    liveOps->LiveOpsEnabled();
    completeLevels(5);
    store().setInt("liveOpsNumberToStart", 3);
    const auto offers = [this] { return std::count(shown.begin(), shown.end(), Dialog::LiveOpsEnteranceDialog); };
    liveOps->StartLiveOpsOnLevelStart();
    EXPECT_EQ(offers(), 0);
    liveOps->StartLiveOpsOnLevelStart();
    EXPECT_EQ(offers(), 1);
    EXPECT_EQ(store().getInt("ShownLiveOpsEnteranceForLevel"), 3);
    liveOps->StartLiveOpsOnLevelStart();
    EXPECT_EQ(offers(), 1);
    // Five completed levels also meet the new need of 4. What allows the second offer is that 4
    // differs from the remembered 3.
    store().setInt("liveOpsNumberToStart", 4);
    liveOps->StartLiveOpsOnLevelStart();
    EXPECT_EQ(offers(), 2);
}

// A button that is not clickable comes first and blocks everything else. Remaining time or a
// waiting reward leads to the leaderboard, provided the player was found in the loaded table.
// Otherwise an open event leads to the entrance or, with too few levels, to the pre-start dialog.
TEST_F(LiveOpsControllerTest, TheMenuButtonOpensWhatTheEventsStateCallsFor) {
    struct Case {
        const char* what;
        bool clickable, enabled, finished, found;
        double remaining;
        int completed;
        std::optional<Dialog> opens;
    };
    const Case cases[] = {
        {"joining", false, true, false, true, 100, 5, std::nullopt},
        {"running", true, true, false, true, 100, 5, Dialog::LiveOpsLeaderboardDialog},
        {"running, table not loaded", true, true, false, false, 100, 5, std::nullopt},
        {"reward waiting", true, false, true, true, 0, 5, Dialog::LiveOpsLeaderboardDialog},
        {"no event", true, false, false, false, 0, 5, std::nullopt},
        {"open, may join", true, true, false, false, 0, 5, Dialog::LiveOpsEnteranceDialog},
        {"open, too few levels", true, true, false, false, 0, 1, Dialog::LiveOpsPreStartDialog},
    };
    // With a need of 3, the rows with 5 completed levels may join and the row with 1 may not.
    store().setInt("liveOpsNumberToStart", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        liveOps->buttonClickEnabled = c.clickable;
        liveOps->liveOpsEnabled = c.enabled;
        liveOps->remainingTime = c.remaining;
        game::Constants::showLiveOpsFinishedDialog = c.finished;
        game::Constants::foundPlayerinLiveOpsLeaderboard = c.found;
        completeLevels(c.completed);
        liveOps->LiveOpsButtonClicked();
        // Compares the complete list, so the expected dialog has to be the single one opened.
        if (c.opens) EXPECT_EQ(shown, std::vector<Dialog>{*c.opens});
        else EXPECT_TRUE(shown.empty());
    }
    // Offline the leaderboard stays shut.
    shown.clear();
    doubles.device->reach = platform::Reachability::None;
    // Together with the flags left by the last row, this is the state that opened the leaderboard
    // in the running case, so the missing network is the one thing that keeps it shut.
    liveOps->remainingTime = 100;
    game::Constants::foundPlayerinLiveOpsLeaderboard = true;
    liveOps->LiveOpsButtonClicked();
    EXPECT_TRUE(shown.empty());
}

TEST_F(LiveOpsControllerTest, TheCountdownBroadcastsEverySecondTakesPointsAndEndsWithTheReward) {
    joinShortEvent();
    const int64_t start = storedScore();
    EXPECT_EQ(store().getString("WorkdayEvent"), "inProgress"); // 10:00 in the test minutes is a workday event
    EXPECT_EQ(game::Constants::liveOpsWorkdayEventState, Workday::InProgress);
    // Drops the broadcasts made while joining, so the comparison of neighbours below sees the
    // countdown alone.
    broadcasts.clear();
    advance(5);
    ASSERT_GE(broadcasts.size(), 5u);
    for (size_t i = 1; i < broadcasts.size(); ++i) {
        EXPECT_TRUE(broadcasts[i].running);
        // Each broadcast is exactly one second below the one before, so a skipped or doubled
        // second would show.
        EXPECT_EQ(broadcasts[i].seconds, broadcasts[i - 1].seconds - 1);
    }
    EXPECT_LE(broadcasts.back().seconds, 120);
    points(30);
    settle(1);
    EXPECT_EQ(storedScore(), start + 30);

    // Three seconds before the end points still count; after it they are dropped.
    advance(liveOps->remainingTime - 3);
    points(4);
    settle(1);
    EXPECT_EQ(storedScore(), start + 34);
    // One of the three seconds went by while settling, so this goes about two seconds past the
    // end.
    advance(4);
    EXPECT_EQ(broadcasts.back(), (Broadcast{0, false, true}));
    EXPECT_TRUE(game::Constants::showLiveOpsFinishedDialog);
    EXPECT_EQ(game::Constants::liveOpsWorkdayEventState, Workday::ShouldPickUpReward);
    points(50);
    settle(1);
    // 30 and 4 points arrived in time. The 50 sent after the end must not change the row, or
    // places could still move once rewards are due.
    EXPECT_EQ(storedScore(), start + 34);
    // The repeating call has to stop with the event, or the button would go on receiving
    // broadcasts.
    EXPECT_FALSE(backend->isInvoking("TimerCounter"));
}

// Rewards are copied into stored keys when the player joins and are read from there. That is why
// first place still gives 400 coins after the settings were changed to 9999.
TEST_F(LiveOpsControllerTest, RewardsByPlaceComeFromTheKeysStoredAtTheStart) {
    joinShortEvent();
    // A remote change during the event does not change its rewards.
    settings().workdayreward1stPlace = {{game::LiveOpsReward::ItemType::Coins, 9999}};
    using T = game::EconomyItemType;
    struct Case {
        int place;
        Workday state;
        std::vector<std::pair<T, int>> bundle;
    };
    // In progress and waiting for the reward use the workday keys, the other states listed here
    // use the second set. Places beyond the third share one reward, and place 0, a player without
    // a place, is treated the same way.
    const Case cases[] = {
        {1, Workday::InProgress, {{T::Coins, 400}}},
        {4, Workday::ShouldPickUpReward, {{T::Coins, 40}, {T::Hints, 1}}},
        {10, Workday::InProgress, {{T::Coins, 40}, {T::Hints, 1}}},
        {0, Workday::InProgress, {{T::Coins, 40}, {T::Hints, 1}}},
        {1, Workday::Finished, {{T::Coins, 500}, {T::Hints, 5}}},
        {2, Workday::CanStart, {{T::Coins, 300}}},
        {4, Workday::Undetermined, {{T::Coins, 50}, {T::Skips, 1}}},
    };
    std::shared_ptr<game::RewardableItem> first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        game::Constants::liveOpsWorkdayEventState = c.state;
        const std::shared_ptr<game::RewardableItem> item = liveOps->GetRewardFromEvent(c.place);
        if (!first) first = item;
        // Whoever keeps the returned pointer will see its contents change with the next call, so a
        // bundle that must last has to be held separately.
        EXPECT_EQ(item, first); // one bundle object, refilled by every call
        std::vector<std::pair<T, int>> got;
        for (const auto& r : item->rewards) got.emplace_back(r.itemType, r.amount);
        EXPECT_EQ(got, c.bundle);
    }
    EXPECT_EQ(store().getInt("rewardNthPlaceLiveOpsSkips"), 1);
    // Second place has coins alone, so no key is written for its hints. A missing key, not a zero,
    // stands for no reward of that kind.
    EXPECT_FALSE(store().hasKey("reward2ndPlaceLiveOpsHints"));
}

TEST_F(LiveOpsControllerTest, TheRewardIsGrantedOnceAndTheNextEventIsLookedForFiveSecondsLater) {
    joinShortEvent();
    // The event lasts 120 seconds, so this goes past its end.
    advance(125);
    ASSERT_TRUE(game::Constants::showLiveOpsFinishedDialog);
    const int before = economy->coins;
    // Second place is worth 250 coins here. This call fixes the bundle to be paid out, which must
    // not be the shared object that GetRewardFromEvent() refills.
    liveOps->SetUpRewardIndexAndReward(2);
    // A later look at another place does not change the reward set for collection.
    liveOps->GetRewardFromEvent(1);
    liveOps->CollectRewards(false);
    EXPECT_EQ(economy->coins, before + 250);
    // The stored amount has to follow at once, since the seat and the reward keys are removed too
    // and the payment could not be repeated after a restart.
    EXPECT_EQ(storedCoins(), before + 250);
    // Clearing the shared bundle is part of what makes a second collection pay nothing.
    EXPECT_FALSE(game::Constants::rewardableItemStatic);
    liveOps->CollectRewards(false); // the dialog closed twice
    EXPECT_EQ(economy->coins, before + 250);

    // The seat, the variant and the stored rewards all go, so the next event cannot pick up a
    // variant or an amount from this one.
    EXPECT_FALSE(store().hasKey("databaseKey"));
    EXPECT_FALSE(store().hasKey("valueABTest"));
    EXPECT_FALSE(store().hasKey("workdayreward2ndPlaceLiveOpsCoins"));
    EXPECT_EQ(store().getString("WorkdayEvent"), "done");
    // This marker makes the next SetupNewEvent() count the needed levels anew from what the player
    // has completed by then.
    EXPECT_EQ(store().getString("nextSetLiveOpsNumberToStart"), "asd");
    EXPECT_EQ(game::Constants::liveOpsWorkdayEventState, Workday::Finished);
    EXPECT_EQ(liveOps->rewardIndex, 0);
    EXPECT_FALSE(liveOps->liveOpsEnabled);
    // With neither flag set, this is the broadcast that hides the menu button.
    EXPECT_EQ(broadcasts.back(), (Broadcast{0, false, false}));
    settle(1);
    EXPECT_TRUE(boolOf(*myRow(), "Finished"));
    EXPECT_TRUE(liveOps->isInvoking("CheckEvent"));
    // A negative value that no waiting time can have, so the check below shows that a re-check was
    // really scheduled.
    schedule().lastRecheckSeconds = -1;
    advance(5);
    // Still the same window: no second event in it, a re-check after its end.
    EXPECT_GT(schedule().lastRecheckSeconds, 0);
}

// A bundle in the shared variable is not enough to be paid. Without SetUpRewardIndexAndReward()
// having been called for this event, the 777 coins are ignored, while the player is still reset.
TEST_F(LiveOpsControllerTest, AStaleBundleIsNeverTheEventsReward) {
    joinShortEvent();
    advance(125);
    // A bundle some other dialog left behind.
    auto stale = std::make_shared<game::RewardableItem>();
    stale->rewards = {{game::EconomyItemType::Coins, 777, 0}};
    game::Constants::rewardableItemStatic = stale;
    const int before = economy->coins;
    liveOps->CollectRewards(false);
    EXPECT_EQ(economy->coins, before);
    EXPECT_FALSE(store().hasKey("databaseKey"));
}

TEST_F(LiveOpsControllerTest, ACollectedRewardIsNotOfferedAgainAfterARestart) {
    joinShortEvent();
    advance(125);
    liveOps->SetUpRewardIndexAndReward(1);
    liveOps->CollectRewards(false);
    // Taken from the store, because the economy object of this run does not outlast the restart.
    const int after = storedCoins();
    // A copy, not a reference: the controller that owns the settings goes away with the old
    // engine.
    const game::LiveOpsField kept = settings();
    restartEngine();
    // The new engine has its own loop, so the fixed step has to be set again before anything is
    // built on it.
    engine->loop().setFixedFrameStep(kStep);
    build();
    addLiveEvent(kept);
    shown.clear();
    tables().liveOpsRemoteConfigLoaded = true;
    tables().LiveOpsPlayerLoggedIn();
    settle(2);
    EXPECT_FALSE(game::Constants::showLiveOpsFinishedDialog);
    EXPECT_FALSE(wasShown(Dialog::LiveOpsLeaderboardDialog));
    // Collecting once more with nothing on offer must leave the stored coins alone.
    liveOps->CollectRewards(false);
    EXPECT_EQ(storedCoins(), after);
}

TEST_F(LiveOpsControllerTest, AResumeDisablesTheEventAndLooksAgain) {
    joinShortEvent();
    ASSERT_GT(liveOps->remainingTime, 0);
    broadcasts.clear();
    // Going into the pause sends nothing. The work is done on the way back.
    liveOps->onApplicationPause(true);
    EXPECT_TRUE(broadcasts.empty());
    liveOps->onApplicationPause(false);
    ASSERT_FALSE(broadcasts.empty());
    // The first broadcast after the resume clears the button. The countdown then starts anew from
    // the stored end, so time spent in the pause is not added to the event.
    EXPECT_EQ(broadcasts.front(), (Broadcast{0, false, false}));
    settle(1);
    // The backend resumed the joined event.
    EXPECT_GT(liveOps->remainingTime, 0);
    EXPECT_TRUE(broadcasts.back().running);
}

// The reset does not depend on a payment: the seat and the finished flag are cleared even when no
// place was set up, or the player would be held in an event that is over.
TEST_F(LiveOpsControllerTest, APlayerWithoutARewardCollectsNothingButIsReset) {
    joinShortEvent();
    advance(125);
    const int before = economy->coins;
    liveOps->CollectRewards(true);
    EXPECT_EQ(economy->coins, before);
    EXPECT_FALSE(store().hasKey("databaseKey"));
    EXPECT_FALSE(game::Constants::showLiveOpsFinishedDialog);
}

} // namespace
} // namespace liveevent_test

namespace liveevent_test {
namespace {

// Reading the settings and opening the gate are one step: the loaded flag is raised after a
// document with an entry, be it remote or the default, but not after an empty list.
TEST_F(LiveOpsControllerTest, TheRemoteSettingsDocumentIsReadAndHeardByTheGate) {
    struct Case {
        const char* what;
        std::string document;
        std::string name; // the first entry's name afterwards
        bool heard;
    };
    const Case cases[] = {
        {"a remote entry", R"({"liveOpsList":[{"LiveOpsName":"Remote","eventActive":true}]})", "Remote", true},
        {"the in-app default", "", "Spring", true},
        {"an empty list", R"({"liveOpsList":[]})", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from the fixture's entry and a lowered flag, so neither can be left over
        // from the row before.
        liveOps->liveOpsSettings.field.liveOpsList = {eventSettings()};
        tables().liveOpsRemoteConfigLoaded = false;
        doubles.remoteConfig->values.defaults = backend->BuildDefaults();
        doubles.remoteConfig->values.active.clear();
        // A row without a document leaves the active value out, and the defaults set above then
        // answer for the key.
        if (!c.document.empty()) doubles.remoteConfig->values.active["live_ops_settings_v2"] = c.document;
        backend->ReadStep(6, *doubles.remoteConfig);
        // firstField() stands in for indexing the list, because after the last row the list has no
        // element 0 to read.
        EXPECT_EQ(liveOps->firstField().LiveOpsName, c.name);
        EXPECT_EQ(tables().liveOpsRemoteConfigLoaded, c.heard);
    }
}

} // namespace
} // namespace liveevent_test
