// The rules of the placed puzzles of the family, played in their rooms.
#include "game/puzzles/rooms/RoomPuzzleRig.h"

#include "game/puzzles/clue/StationRadio.h"
#include "game/puzzles/rotation/ClockRingsMinigame.h"
#include "game/puzzles/typewriter/TypewriterMinigame.h"
#include <cmath>
#include <functional>
#include <set>

using namespace room_puzzle_test;

namespace {

using TypewriterMinigame = game::TypewriterMinigame;

// Checks that the family's puzzles are placed with triggers, and the typewriter's numbering of
// needle pairs, which needs no room loaded.
class PlacedRoomsRulesTest : public virtual RoomPuzzleRig {};

TEST_F(PlacedRoomsRulesTest, ThePuzzlesAreFoundInTheirRoomsWithTheirTriggers) {
    expectEachDesignPlaced();
    for (const char* design : {"ClockRingsMinigame", "StationRadio"}) EXPECT_FALSE(placedOf(design).trigger.empty()) << design;
}

TEST_F(PlacedRoomsRulesTest, LetterPairsNumberEachOrderedPairOfNeedlesOnce) {
    struct Case { int left, right, letter; };
    // Pairs with left below right take 0 to 9 in order: 0,1 to 0,4 give 0 to 3, and 1,2 follows
    // with 4. The reversed pairs start at 10. Equal needles or an index past 4 give -1.
    for (const Case& c : {Case{0, 1, 0}, Case{0, 4, 3}, Case{1, 2, 4}, Case{2, 4, 8}, Case{3, 4, 9}, Case{1, 0, 10},
                          Case{4, 3, 19}, Case{2, 2, -1}, Case{5, 0, -1}})
        EXPECT_EQ(TypewriterMinigame::LetterOf(c.left, c.right), c.letter) << c.left << " " << c.right;
    std::set<int> letters;
    for (int l = 0; l < 5; ++l)
        for (int r = 0; r < 5; ++r)
            if (l != r) letters.insert(TypewriterMinigame::LetterOf(l, r));
    // Five needles give 5 * 4 ordered pairs; a shared number would shrink the set.
    EXPECT_EQ(letters.size(), 20u);
}

} // namespace
