/*
 * Registers the laser ring player during static initialization, pairing the searched solve with
 * the drop of one ball on another.
 */
#include "game/puzzles/laserring/LaserBallsPlayer.h"

namespace room_puzzle_test {

const LaserBallsPlayer::Design LaserBallsPlayer::kDesigns[] = {
    {"LaserBallsMinigame", &LaserBallsPlayer::solveLaserRing, &LaserBallsPlayer::dropABallOnAnother,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = LaserBallsPlayer::registerPlaced("LaserBallsPlayer");
}

} // namespace room_puzzle_test
