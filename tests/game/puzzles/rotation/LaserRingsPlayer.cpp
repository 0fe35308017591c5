/*
 * Pairs the LaserRingsMinigame component with its solving move and its wrong move, and registers
 * the player during static initialisation.
 */
#include "game/puzzles/rotation/LaserRingsPlayer.h"

namespace room_puzzle_test {

const LaserRingsPlayer::Design LaserRingsPlayer::kDesigns[] = {
    {"LaserRingsMinigame", &LaserRingsPlayer::solveLasers, &LaserRingsPlayer::turnTheFixedLaser,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = LaserRingsPlayer::registerPlaced("LaserRingsPlayer");
}

} // namespace room_puzzle_test
