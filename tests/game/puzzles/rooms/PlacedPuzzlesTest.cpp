// Each puzzle placed in a shipped room (content/rooms/*/ZoomZoneAssets.json,
// every puzzle of a family some player plays) refuses a wrong move and is
// solved from its data; a skip finishes it. The players register those tests
// (PlacedPuzzleTable.h); here: each design of a player is placed in some room,
// and every placed puzzle is found in its room with its trigger.
#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include <algorithm>

using namespace room_puzzle_test;

namespace {

using PlacedPuzzlesTest = RoomPuzzleRig;

TEST_F(PlacedPuzzlesTest, EachDesignOfAPlayerIsPlacedAndItsPuzzlesAreFoundWithTheirTriggers) {
    const std::vector<PlayedDesign>& designs = playedDesigns();
    ASSERT_FALSE(designs.empty()) << "no player is registered";
    const std::vector<Placed> placed = placedPuzzles([&](const std::string& type) {
        return std::any_of(designs.begin(), designs.end(), [&](const PlayedDesign& d) { return d.type == type; });
    });
    for (const PlayedDesign& d : designs)
        EXPECT_TRUE(std::any_of(placed.begin(), placed.end(), [&](const Placed& p) { return p.design == d.type; }))
            << d.type << " (" << d.player << ") is placed in no room";
    for (const Placed& p : placed) EXPECT_FALSE(p.trigger.empty()) << p.room << " " << p.name << " has no trigger";
}

// Two players of one controller type would play each of its puzzles twice, differently.
TEST_F(PlacedPuzzlesTest, EachDesignHasOnePlayer) {
    const std::vector<PlayedDesign>& designs = playedDesigns();
    for (const PlayedDesign& d : designs)
        EXPECT_EQ(std::count_if(designs.begin(), designs.end(), [&](const PlayedDesign& e) { return e.type == d.type; }), 1)
            << d.type;
}

} // namespace
