// Room Q4: the coin counter counts the puzzles solved.
#include "game/puzzles/stamps/StampSheetPlayer.h"

#include "game/puzzles/edgetiles/CoinCounter.h"
#include <deque>
#include <map>

using namespace room_puzzle_test;

namespace {

class RoomQ4Test : public StampSheetPlayer {};

// Room Q4's coin counter shows a coin for each of the room's puzzles solved.
TEST_F(RoomQ4Test, TheCoinCounterOfRoomQ4CountsThePuzzlesSolved) {
    ASSERT_TRUE(loadRoom("Q4"));
    const auto counters = room->getComponentsInChildren<game::CoinCounter>(true);
    ASSERT_EQ(counters.size(), 1u);
    game::CoinCounter& counter = *counters[0];
    ASSERT_EQ(counter.allCoins.size(), 2u);
    openCloseUp("ChocolateBox");
    game::MinigameController::instance->Skip();
    wait(0.5);
    EXPECT_EQ(counter.currentCoints, 1);
    EXPECT_TRUE(counter.allCoins[0]->activeSelf());
    EXPECT_FALSE(counter.allCoins[1]->activeSelf());
}

} // namespace
