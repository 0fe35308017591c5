// Rooms played over the test protocol by the hints alone (WireHintFollower.h):
// Room O2, whose close-up the tree of close-ups does not reach and whose
// opener stands on the scene the first hint switches away from; Room P1,
// whose first opener stands on the room's bottom edge (as do openers of Q1,
// Q3, Q5, R1, R4, S3 and P4's last step: the hint's zoom must leave them
// clear of the HUD); Room C1, whose clock face completes its task on opening. Each ends, with the HUD's help button
// reaching the help dialog over every close-up, no hint repeating without
// end and no skip spent on a mini-game the room no longer waits for.
#include "WireHintFollower.h"

#include <algorithm>
#include <string>

namespace {

struct HintedRoom {
    const char* room;
    const char* roomObject; // a test id of the room, to wait for
    int steps;              // at most
    int helpDialogSkips;    // mini-games skipped from the help dialog over their close-up
};

void PrintTo(const HintedRoom& r, std::ostream* out) { *out << "Room " << r.room; }

class WireHintsRooms : public ::testing::TestWithParam<HintedRoom> {};

TEST_P(WireHintsRooms, ADriverFollowingOnlyTheHintsFinishesTheRoom) {
    const HintedRoom& row = GetParam();
    e2e::HintPlayerGame player;
    ASSERT_TRUE(player.client) << "the test server did not start";
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(*player.client, std::string("Room ") + row.room, row.roomObject));
    const e2e::HintRun run = e2e::followHints(*player.client, row.steps);
    EXPECT_TRUE(run.finished) << ::testing::PrintToString(run);
    EXPECT_EQ(std::count(run.followed.begin(), run.followed.end(), "skip"), row.helpDialogSkips)
        << ::testing::PrintToString(run);
    EXPECT_EQ(player.stop(), 0) << "the game ended badly";
    EXPECT_EQ(player.logLinesWith("no path of zoom zones leads to"), 0) << "the zone walker went where no path leads";
    EXPECT_LE(player.logLinesWith("no path of close-ups leads to"), 1) << "said once";
    EXPECT_EQ(player.logLinesWith("the skip is ignored"), 0) << "a skip offered for nothing";
    EXPECT_EQ(player.logLinesWith("nothing to skip"), 0) << "a skip offered for nothing";
}

INSTANTIATE_TEST_SUITE_P(Rooms, WireHintsRooms,
                         ::testing::Values(HintedRoom{"O2", "crate", 20, 1}, HintedRoom{"P1", "green-tile-wall", 20, 2},
                                           HintedRoom{"C1", "wall-clock", 25, 2}, HintedRoom{"Q1", "metal-box-lid", 20, 1},
                                           HintedRoom{"Q3", "brick-wall", 30, 4}, HintedRoom{"Q5", "marker-board", 30, 4},
                                           HintedRoom{"R1", "pipe-wall", 20, 1}, HintedRoom{"R4", "key-rack", 30, 4},
                                           HintedRoom{"S3", "keypad-panel", 30, 3}, HintedRoom{"P4", "cupboard", 30, 6}),
                         [](const ::testing::TestParamInfo<HintedRoom>& p) { return std::string(p.param.room); });

} // namespace
