/*
 * Pairs each of the two placed boards with its solving and wrong-move methods, and registers the
 * player during static initialisation, so no test calls it by hand.
 */
#include "game/puzzles/sliding/SlidingPiecesPlayer.h"

namespace room_puzzle_test {

const SlidingPiecesPlayer::Design SlidingPiecesPlayer::kDesigns[] = {
    {"TokenSlideBoard", &SlidingPiecesPlayer::solveTokens, &SlidingPiecesPlayer::dragATokenPastItsNeighbours,
     fixed<kNone>},
    {"TileBoxBoard", &SlidingPiecesPlayer::solveMetalBox, &SlidingPiecesPlayer::tapASlotAwayFromTheGap,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = SlidingPiecesPlayer::registerPlaced("SlidingPiecesPlayer");
}

} // namespace room_puzzle_test
