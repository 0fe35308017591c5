/*
 * Gives the edge-matching board its table row, with solve, wrong move, reaction and skip pictures,
 * and registers it at static initialisation.
 */
#include "game/puzzles/edgetiles/EdgeTilesPlayer.h"

namespace room_puzzle_test {

const EdgeTilesPlayer::Design EdgeTilesPlayer::kDesigns[] = {
    {"EdgeTilesBoard", &EdgeTilesPlayer::solveChocolates, &EdgeTilesPlayer::nudgeATile,
     fixed<kPiecePress>, &EdgeTilesPlayer::chocolatePictures},
};

namespace {
[[maybe_unused]] const bool registered = EdgeTilesPlayer::registerPlaced("EdgeTilesPlayer");
}

} // namespace room_puzzle_test
