/*
 * Ties Room_S2_SlidersController to its solving move and its wrong move, and registers the player
 * during static initialization.
 */
#include "game/puzzles/boxsliders/BoxSlidersPlayer.h"

namespace room_puzzle_test {

const BoxSlidersPlayer::Design BoxSlidersPlayer::kDesigns[] = {
    {"Room_S2_SlidersController", &BoxSlidersPlayer::solveSliders, &BoxSlidersPlayer::slideOffItsTarget,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = BoxSlidersPlayer::registerPlaced("BoxSlidersPlayer");
}

} // namespace room_puzzle_test
