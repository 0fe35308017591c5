/*
 * Binds each of the two designs to its solve, its wrong move and its reaction, and registers the
 * player during static initialisation, before any test runs.
 */
#include "game/puzzles/tiles/TurningTilesPlayer.h"

namespace room_puzzle_test {

const TurningTilesPlayer::Design TurningTilesPlayer::kDesigns[] = {
    {"TurningTilesMinigame", &TurningTilesPlayer::solveTurningTiles,
     &TurningTilesPlayer::pressATileTwiceInOneTurn, &TurningTilesPlayer::pressReaction},
    {"ColourKeypadMinigame", &TurningTilesPlayer::solveKeypad, &TurningTilesPlayer::pressBesideTheKeys,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = TurningTilesPlayer::registerPlaced("TurningTilesPlayer");
}

} // namespace room_puzzle_test
