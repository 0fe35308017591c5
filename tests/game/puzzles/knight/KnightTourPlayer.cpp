/*
 * Registers the knight's tour player during static initialization; kDesigns stands above the
 * registration, so it is already built by then.
 */
#include "game/puzzles/knight/KnightTourPlayer.h"

namespace room_puzzle_test {

const KnightTourPlayer::Design KnightTourPlayer::kDesigns[] = {
    {"KnightTourBoard", &KnightTourPlayer::solveKnight, &KnightTourPlayer::tapAnUnmarkedSquare,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = KnightTourPlayer::registerPlaced("KnightTourPlayer");
}

} // namespace room_puzzle_test
