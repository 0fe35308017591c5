// The leaderboard panel of the level-done dialog: it waits with its loader
// until the table holds the player, scrolls by its own row size, never
// climbs, and hands a finished event's place over on closing.
#include "LeaderboardFixture.h"

#include "game/Constants.h"

namespace leaderboard_test {
namespace {

using game::Constants;

class LeaderboardLevelDoneTest : public LeaderboardFixture {};

TEST_F(LeaderboardLevelDoneTest, ThePanelRetriesUntilTheTableHoldsThePlayer) {
    makeLevelDonePanel();
    setTable({person("p1", 10)});
    open();
    EXPECT_TRUE(levelDone->loader->activeSelf());
    EXPECT_FALSE(rowShown(0));
    run(1);
    EXPECT_TRUE(levelDone->loader->activeSelf());
    setTable(tenWithMeAt(4));
    run(0.25);
    EXPECT_FALSE(levelDone->loader->activeSelf());
    EXPECT_TRUE(rowShown(9));
    EXPECT_TRUE(rows[3]->localPerson);
    // A table arriving after the panel closed is not filled.
    panel->setActive(false);
    setTable({person("p1", 10)});
    open();
    panel->setActive(false);
    setTable(tenWithMeAt(2));
    run(1);
    EXPECT_TRUE(levelDone->loader->activeSelf());
}

TEST_F(LeaderboardLevelDoneTest, ThePanelScrollsByItsRowSizeAndNeverClimbs) {
    struct Case {
        int place; // 1-based, of 10
        float y;
    };
    for (const Case& c : {Case{1, 8}, Case{3, 2 * 160 + 8}, Case{5, 4 * 160 + 8}, Case{6, 5 * 160 + 8}, Case{9, 5 * 160 + 8}}) {
        makeLevelDonePanel();
        setTable(tenWithMeAt(c.place));
        game::liveOpsStatics.leaderboardNewEventFirstOpen = true;
        open();
        EXPECT_FLOAT_EQ(columnY(), c.y) << "place " << c.place;
        EXPECT_TRUE(rowShown(c.place - 1));
        EXPECT_EQ(rankOf(c.place), std::to_string(c.place + 1));
        panel->setActive(false);
    }
}

TEST_F(LeaderboardLevelDoneTest, AFinishedEventHidesTheTimerAndClosingHandsThePlaceOver) {
    makeLevelDonePanel();
    setTable(tenWithMeAt(6));
    liveOps->SaveRewards();
    Constants::showLiveOpsFinishedDialog = true;
    open();
    EXPECT_FALSE(timerHolder->activeSelf());
    EXPECT_FALSE(levelDone->timertext->gameObject()->activeSelf());
    levelDone->CloseButton(); // no delay here
    EXPECT_TRUE(wasClosed(Dialog::LiveOpsLeaderboardDialog));
    EXPECT_TRUE(wasShown(Dialog::LiveOpsRewardDialog));
    EXPECT_EQ(liveOps->rewardIndex, 6);
    ASSERT_TRUE(Constants::rewardableItemStatic);
    EXPECT_EQ(Constants::rewardableItemStatic->firstAmount(), 50);
    panel->setActive(false);
    EXPECT_TRUE(timerHolder->activeSelf());
}

} // namespace
} // namespace leaderboard_test
