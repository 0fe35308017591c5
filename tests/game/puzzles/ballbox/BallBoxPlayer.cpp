/*
 * Ties the ball box's solve, wrong move and release reaction to its design name, registering the
 * player during static initialization.
 */
#include "game/puzzles/ballbox/BallBoxPlayer.h"

namespace room_puzzle_test {

const BallBoxPlayer::Design BallBoxPlayer::kDesigns[] = {
    {"BallBoxMinigame", &BallBoxPlayer::solveBalls, &BallBoxPlayer::dropABallOnAFullGroup,
     fixed<kPieceRelease>},
};

namespace {
[[maybe_unused]] const bool registered = BallBoxPlayer::registerPlaced("BallBoxPlayer");
}

} // namespace room_puzzle_test
