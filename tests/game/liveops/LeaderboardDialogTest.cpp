// The leaderboard dialog: the sorted table with each player once, the
// player marked and scrolled to, the climb of a new table's first view, the
// finished view, the close delay and the reward hand-over.
#include "LeaderboardFixture.h"

#include "game/Constants.h"
#include "game/room/input/InputManager.h"

namespace leaderboard_test {
namespace {

using game::Constants;

// Checks the dialog from the outside, through its rows, the moving copy of the player's row, the
// spacers and the dialogs it opens or closes. The tests build the dialog, set the table and then
// open it, because the list is worked out on opening. Two static flags choose the view:
// newEventFirstOpen asks for the climb and showLiveOpsFinishedDialog for the finished view. Time
// passes only through run(), so the delays can be stepped through exactly.
class LeaderboardDialogTest : public LeaderboardFixture {};

TEST_F(LeaderboardDialogTest, SortsWithTheLocalPlayerFirstOnATieShowsEachIdOnceAndScrollsToThePlayer) {
    makeDialog();
    // Unsorted, a tie at 120 with the local player, and "p3" twice.
    setTable({person("p1", 80), person("p2", 120), person("me", 120, true), person("p3", 300), person("p4", 10),
              person("p3", 50), person("p5", 90), person("p6", 70), person("p7", 60), person("p8", 40), person("p9", 20)});
    open();
    // Eleven entries go in and ten remain, because the 50 points of "p3" are dropped in favour of
    // its 300.
    ASSERT_EQ(dialog->newList.size(), 10u);
    // "p2" stands before "me" in the input with the same 120 points, so "me" in second place comes
    // from the tie rule and not from the input order.
    const std::vector<std::string> expected = {"p3", "me", "p2", "p5", "p1", "p6", "p7", "p8", "p9", "p4"};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(dialog->newList[i].playfabID, expected[i]) << i;
    EXPECT_EQ(dialog->newList[0].statValue, 300); // the higher of p3's two entries
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(rowShown(i));
        EXPECT_EQ(rankOf(i), std::to_string(i + 1));
    }
    EXPECT_FALSE(rowShown(10));
    EXPECT_EQ(pointsOf(0), "300 pts");
    EXPECT_EQ(nameOf(0), "Name p3");
    // The player's row is marked, named from the settings and coloured.
    EXPECT_TRUE(rows[1]->localPerson);
    EXPECT_TRUE(rows[1]->mark->activeSelf());
    EXPECT_FALSE(rows[2]->mark->activeSelf());
    EXPECT_EQ(nameOf(1), "Me");
    EXPECT_EQ(rows[1]->nameText->color, rows[1]->meColor);
    EXPECT_EQ(dialog->meTransform.get(), rows[1]->gameObject()->getComponent<engine::RectTransform>());
    EXPECT_FLOAT_EQ(columnY(), 160); // place 2 of 10: y = i x 160
    EXPECT_FALSE(collect->activeSelf());
}

TEST_F(LeaderboardDialogTest, TheScrollFollowsThePlayerAndStopsAtTheLastRows) {
    struct Case {
        int place; // 1-based, of 10
        float y;
    };
    // A row is 160 high and the column moves by one row for each place: place 4 gives 3 x 160 =
    // 480 and place 7 gives 960. Place 8 would need 1120 but stops at 960 + 67 = 1027, as does
    // place 10.
    for (const Case& c : {Case{1, 0}, Case{4, 480}, Case{7, 960}, Case{8, 6 * 160 + 67}, Case{10, 6 * 160 + 67}}) {
        makeDialog();
        setTable(tenWithMeAt(c.place));
        open();
        EXPECT_FLOAT_EQ(columnY(), c.y) << "place " << c.place;
        // The panel is hidden before the next round builds a new dialog, so each case goes through
        // a fresh opening.
        panel->setActive(false);
    }
}

TEST_F(LeaderboardDialogTest, ANewTablesFirstViewClimbsFromThreeRowsBelowAndRenumbersAtTheEnd) {
    makeDialog();
    setTable(tenWithMeAt(2));
    LiveOpsLeaderBoardDialog::newEventFirstOpen = true;
    open();
    // The copy starts three rows below place 2 with the rank of the last place and no points.
    auto* copyRect = copy->gameObject()->getComponent<engine::RectTransform>();
    // The place itself is at -160 - 88 = -248, and three more rows of 160 put the start at -728.
    // The start index of 4 below is the same distance: index 1 plus 3.
    EXPECT_FLOAT_EQ(copyRect->anchoredPosition.y, -160 * 1 - 88 - 3 * 160);
    EXPECT_EQ(copy->rankText->text, "10");
    EXPECT_EQ(copy->balansText->text, "0");
    EXPECT_EQ(copy->startLeaderboardIndexValue, 4);
    // The player's own row hides; the rows below show one less than their place.
    EXPECT_FALSE(rowShown(1));
    EXPECT_EQ(rankOf(0), "1");
    // While the player is still on the way up, the rows that will end below count as if the player
    // were not above them, so the row at index 2 shows "2" and not "3".
    for (int i = 2; i < 10; ++i) EXPECT_EQ(rankOf(i), std::to_string(i)) << i;
    // The gap starts after the last row. During the climb this spacer shrinks while the one at the
    // player's index grows, so the room for the row moves from the end of the table to its final
    // place.
    EXPECT_EQ(spacers[10]->emptyFieldState, LeaderboardEmptyField::State::fullsize); // child 2n

    run(0.25); // the copy lies over the rows
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_FALSE(copy->animate);
    // At 0.25 s the copy is visible but still; at 1.85 s it is moving, and at 2.85 s the climb is
    // over. The expectations hold only at these points of the sequence.
    run(1.6); // and starts to climb
    EXPECT_TRUE(copy->animate);
    EXPECT_EQ(spacers[10]->emptyFieldState, LeaderboardEmptyField::State::shrinking);
    EXPECT_EQ(spacers[1]->emptyFieldState, LeaderboardEmptyField::State::expanding); // child 2i

    run(1);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->dummyList->gameObject()->activeSelf());
    EXPECT_EQ(copy->rankText->text, "2");
    EXPECT_EQ(copy->balansText->text, std::to_string(1000 - 100) + " pts");
    EXPECT_FLOAT_EQ(copyRect->anchoredPosition.y, -160 * 1 - 88);
    EXPECT_TRUE(rowShown(1));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(rankOf(i), std::to_string(i + 1)) << i;
    // The real row is back in its place, so the spacer that held the room open must be off;
    // otherwise the rows below would sit too low.
    EXPECT_EQ(spacers[1]->emptyFieldState, LeaderboardEmptyField::State::off);
    EXPECT_EQ(spacers[10]->size, 0);
}

TEST_F(LeaderboardDialogTest, APlayerInTheLastPlaceGetsNoClimb) {
    makeDialog();
    setTable(tenWithMeAt(10));
    LiveOpsLeaderBoardDialog::newEventFirstOpen = true;
    open();
    // The flag is used up even though there is nothing to climb, so a later opening does not try
    // again.
    EXPECT_FALSE(LiveOpsLeaderBoardDialog::newEventFirstOpen);
    EXPECT_TRUE(rowShown(9));
    EXPECT_EQ(rankOf(9), "10");
    EXPECT_FALSE(dialog->dummyList->gameObject()->activeSelf());
    // Three seconds is longer than a whole climb, so a copy that started late would have been
    // noticed.
    run(3);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
}

TEST_F(LeaderboardDialogTest, TheFinishedBroadcastDuringTheClimbShowsTheFinishedView) {
    makeDialog();
    setTable(tenWithMeAt(5));
    LiveOpsLeaderBoardDialog::newEventFirstOpen = true;
    open();
    Constants::liveOpsTimerEvent->raise(3600, true, false);
    EXPECT_TRUE(timerHolder->activeSelf());
    EXPECT_EQ(dialog->timertext->text, "01h00m");
    // 1.9 s falls inside the climb, and the assertion after it makes sure that the broadcast
    // really interrupts a moving copy.
    run(1.9); // climbing
    ASSERT_TRUE(copy->animate);
    // The flag is set before the broadcast, so it already holds when the dialog handles the event.
    Constants::showLiveOpsFinishedDialog = true;
    Constants::liveOpsTimerEvent->raise(0, false, true);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_FALSE(copy->animate);
    EXPECT_FALSE(LiveOpsLeaderBoardDialog::newEventFirstOpen);
    EXPECT_TRUE(collect->activeSelf());
    EXPECT_FALSE(timerHolder->activeSelf());
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(rowShown(i));
        // The climb had lowered the ranks below place 5 by one. Breaking it off has to restore
        // them, as the normal end of the climb would.
        EXPECT_EQ(rankOf(i), std::to_string(i + 1)) << i;
    }
    for (LeaderboardEmptyField* spacer : spacers) EXPECT_EQ(spacer->emptyFieldState, LeaderboardEmptyField::State::off);
    // The time left would have carried the climb past its end, so a step still waiting would show
    // the copy again here.
    run(2);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
}

TEST_F(LeaderboardDialogTest, BackWithinTheFirstSecondIsIgnoredAndAClosedEventHandsThePlaceOver) {
    auto* input = add<game::InputManager>("Input");
    makeDialog();
    setTable(tenWithMeAt(3));
    // The rewards have to be stored before collecting, since the hand-over at the end looks up the
    // one for the player's place.
    liveOps->SaveRewards();
    Constants::showLiveOpsFinishedDialog = true;
    open();
    EXPECT_TRUE(collect->activeSelf());
    input->systemBackButton.raise();
    // Both ways out are tried within the first second, the system back button and the dialog's
    // own, and neither may close it. After 1.1 s the back button works.
    dialog->CloseButton();
    EXPECT_FALSE(wasClosed(Dialog::LiveOpsLeaderboardDialog));
    run(1.1);
    input->systemBackButton.raise();
    EXPECT_TRUE(wasClosed(Dialog::LiveOpsLeaderboardDialog));
    // The list is cleared so that the next check sees the close made by the collect button and not
    // the earlier one.
    closed.clear();
    dialog->CollectRewardButtonClicked();
    EXPECT_TRUE(wasClosed(Dialog::LiveOpsLeaderboardDialog));
    EXPECT_TRUE(wasShown(Dialog::LiveOpsRewardDialog));
    // The index is the place counted from 1. Place 3 also picks the 200 coins that are handed
    // over.
    EXPECT_EQ(liveOps->rewardIndex, 3);
    ASSERT_TRUE(Constants::rewardableItemStatic);
    EXPECT_EQ(Constants::rewardableItemStatic->rewards, (std::vector<economy_test::Reward>{{game::EconomyItemType::Coins, 200}}));
}

TEST_F(LeaderboardDialogTest, ARunningEventWithoutThePlayerInTheTableClosesTheDialog) {
    makeDialog();
    // No entry is flagged as the local player. The dialog then closes itself during opening and
    // shows no row at all.
    setTable({person("p1", 10), person("p2", 5)});
    open();
    EXPECT_TRUE(wasClosed(Dialog::LiveOpsLeaderboardDialog));
    EXPECT_FALSE(rowShown(0));
    dialog->CloseButton(); // a running event's close opens no reward dialog
    EXPECT_FALSE(wasShown(Dialog::LiveOpsRewardDialog));
}

TEST_F(LeaderboardDialogTest, TheTimerTextHasTwoDigitsForEachPart) {
    struct Case {
        int seconds;
        const char* text;
    };
    // The two largest units are shown and the rest is cut off, not rounded: 200000 s is 2 days and
    // 27200 s, so "02d07h" drops the remaining 33 minutes. The pairs 86400 and 86399, and 3600 and
    // 3599, sit on either side of a change of units.
    for (const Case& c : {Case{200000, "02d07h"}, Case{86400, "01d00h"}, Case{86399, "23h59m"}, Case{7260, "02h01m"},
                          Case{3600, "01h00m"}, Case{3599, "59m59s"}, Case{45, "00m45s"}, Case{0, "00m00s"}})
        EXPECT_EQ(LiveOpsLeaderBoardDialog::FormatTimerDaysHourMinSec(c.seconds), c.text) << c.seconds;
}

TEST_F(LeaderboardDialogTest, ARowsRewardButtonFillsTheBubbleWithItsPlace) {
    makeDialog();
    setTable(tenWithMeAt(3));
    liveOps->SaveRewards();
    open();
    rows[0]->RewardInfoButtonClicked();
    EXPECT_TRUE(bubbleInfo->gameObject()->activeSelf());
    EXPECT_TRUE(bubbleInfo->trophies[0]->activeSelf());
    EXPECT_FALSE(bubbleInfo->trophies[3]->activeSelf());
    EXPECT_TRUE(bubbleInfo->parts[0]->activeSelf());
    EXPECT_TRUE(bubbleInfo->parts[1]->activeSelf());
    EXPECT_FALSE(bubbleInfo->parts[2]->activeSelf());
    EXPECT_EQ(bubbleInfo->rewardTexts[0]->text, "500");
    EXPECT_EQ(bubbleInfo->rewardTexts[1]->text, "5");
    // The same bubble is filled a second time, so parts left over from first place must be
    // switched off again, not only the new ones switched on.
    rows[6]->RewardInfoButtonClicked(); // the rest: the plain trophy, coins and a skip
    EXPECT_TRUE(bubbleInfo->trophies[3]->activeSelf());
    EXPECT_FALSE(bubbleInfo->parts[1]->activeSelf());
    EXPECT_EQ(bubbleInfo->rewardTexts[2]->text, "1");
    // The bubble is not closed by hand here; hiding the dialog has to take it along.
    panel->setActive(false);
    EXPECT_FALSE(bubbleInfo->gameObject()->activeSelf());
}

} // namespace
} // namespace leaderboard_test
