// Leaderboard points: the default tables and the points formula.
#include "support/LevelTestUtil.h"

#include "game/liveops/LiveOpsField.h"
#include "game/ui/LevelDoneDialog.h"

using namespace level_test;

// Spot checks at chosen indices, many of them in pairs on both sides of a step in the tables.
TEST(PointsTablesTest, DefaultTablesHoldTheAuthoredRuns) {
    auto zero = SingleLevel::DefaultZeroPointTimes();
    auto max = SingleLevel::DefaultMaxPointAwarded();
    // Asserted rather than expected, because the loop below indexes up to 149 without a bounds
    // check.
    ASSERT_EQ(zero.size(), 150u);
    ASSERT_EQ(max.size(), 150u);
    struct Entry {
        size_t index;
        int zeroTime;
        int maxPoints;
    } entries[] = {
        {0, 80, 100},   {1, 100, 110},  {2, 120, 120},  {4, 120, 150}, {5, 140, 160}, {9, 190, 200},
        {10, 150, 200}, {12, 150, 230}, {13, 200, 230}, {28, 350, 400}, {29, 350, 450}, {68, 550, 900},
        {69, 600, 1000}, {75, 600, 1100}, {124, 850, 2000}, {125, 850, 2200}, {148, 1000, 2800}, {149, 1000, 3000},
    };
    for (const Entry& e : entries) {
        EXPECT_EQ(zero[e.index], e.zeroTime) << e.index;
        EXPECT_EQ(max[e.index], e.maxPoints) << e.index;
    }
    // This order holds for the points alone. The zero times can drop, from 190 at index 9 to 150
    // at index 10.
    EXPECT_TRUE(std::is_sorted(max.begin(), max.end()));
}

class PointsTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        order = add<game::LevelOrder>("LevelOrder"); // never started: only its active index is read
    }
    game::LevelOrder* order = nullptr;
    engine::Random random{42};
};

// Below 10 s the result is exactly 100. At 10 s the random part sets in and gives 91 to 100, at 45
// s, halfway to 80 s, it gives 50 to 59, and from 79 s on the floor of 10 holds.
TEST_F(PointsTest, FormulaAtTheFirstActiveIndex) {
    auto level = makeLevel("A1");
    order->activeLevelIndex = 0; // 10 s for 100 points, 80 s for the minimum
    struct Case {
        float seconds;
        int low, high;
    } cases[] = {
        {0, 100, 100}, {5, 100, 100}, {9.99f, 100, 100}, {10, 91, 100}, {45, 50, 59}, {79, 10, 10},
        {80, 10, 10},  {90, 10, 10},  {600, 10, 10},
    };
    // Twenty draws per time, since one random draw could land inside the range by luck.
    for (const Case& c : cases)
        for (int round = 0; round < 20; ++round) {
            int points = level->GetPoints(c.seconds, random);
            EXPECT_GE(points, c.low) << c.seconds;
            EXPECT_LE(points, c.high) << c.seconds;
        }
}

TEST_F(PointsTest, PointsStayBetweenTheMinimumAndTheMaximumEverywhere) {
    auto level = makeLevel("A1");
    for (int index : {0, 7, 60, 149}) {
        order->activeLevelIndex = index;
        // Runs to 1100 s to pass the largest zero time used here, 1000 s at index 149. Steps of
        // 0.5 are exact in a float, so the sum does not drift.
        for (float s = 0; s <= 1100; s += 0.5f) {
            int points = level->GetPoints(s, random);
            EXPECT_GE(points, 10);
            // maxPoints is read after the call because GetPoints refreshes it from the tables for
            // the active index.
            EXPECT_LE(points, level->maxPoints);
        }
    }
}

TEST_F(PointsTest, TheLastTableEntryIsReadAndIndicesBeyondKeepTheLastValues) {
    auto level = makeLevel("A1");
    order->activeLevelIndex = 149;
    EXPECT_EQ(level->GetPoints(1, random), 3000);
    EXPECT_EQ(level->zeroPointsTime, 1000);

    // Index 18 comes between on purpose. It leaves 280 in the level, so the calls with 150 and -1
    // show that the last values are kept: clamping to the table's ends would give 3000 or 100
    // instead.
    order->activeLevelIndex = 18;
    level->GetPoints(1, random);
    EXPECT_EQ(level->maxPoints, 280);
    order->activeLevelIndex = 150;
    EXPECT_EQ(level->GetPoints(1, random), 280);
    order->activeLevelIndex = -1;
    EXPECT_EQ(level->GetPoints(1, random), 280);
}

// With both bounds at 50 the span between them is zero. Times below the bound earn the full 500,
// and the bound itself already counts as late and earns 10.
TEST_F(PointsTest, EqualTimeBoundsGiveTheMinimumInsteadOfDividingByZero) {
    auto level = makeLevel("A1");
    level->zeroPointTimes.clear(); // the tables do not overwrite the bounds
    level->maxPointsTime = 50;
    level->zeroPointsTime = 50;
    level->maxPoints = 500;
    EXPECT_EQ(level->GetPoints(49, random), 500);
    EXPECT_EQ(level->GetPoints(50, random), 10);
    EXPECT_EQ(level->GetPoints(51, random), 10);
}

// The scheme's limits are exclusive: 59 s earns 50, 60 s falls to the next step's 30, and 120 s is
// past the last step and earns the minimum of 1. Skipped and repeated levels ignore the time, as
// 10 s would otherwise earn 50.
TEST_F(PointsTest, LiveEventPointsFollowTheLevelDoneState) {
    auto level = makeLevel("A1");
    game::LiveOpsField field;
    field.scoreForSkippedLevel = 3;
    field.scoreForRepeatLevel = 4;
    field.scoreMinimum = 1;
    field.scoresScheme = {{60, 50}, {120, 30}};
    using Done = game::LevelDoneDialog::LevelDoneState;
    // 5 matches none of the scores set above, so it cannot have come from the field's settings.
    EXPECT_EQ(level->GetLiveOpsPointsForCurrentLevel(field), 5); // the event is not running
    field.eventActive = true;
    struct Case {
        Done state;
        int seconds;
        int points;
    } cases[] = {
        {Done::Skipped, 10, 3}, {Done::NthTime, 10, 4}, {Done::FirstTime, 59, 50},
        {Done::FirstTime, 60, 30}, {Done::FirstTime, 119, 30}, {Done::FirstTime, 120, 1},
    };
    for (const Case& c : cases) {
        // The state is static in the dialog, so each case sets it before asking for points.
        game::LevelDoneDialog::levelDoneState = c.state;
        level->secondsInLevel = c.seconds;
        EXPECT_EQ(level->GetLiveOpsPointsForCurrentLevel(field), c.points);
    }
}
