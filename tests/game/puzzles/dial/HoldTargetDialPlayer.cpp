/*
 * Lists the single HoldTargetDial design with its solve, wrong move and fixed reaction, and
 * registers the player during static initialisation.
 */
#include "game/puzzles/dial/HoldTargetDialPlayer.h"

namespace room_puzzle_test {

const HoldTargetDialPlayer::Design HoldTargetDialPlayer::kDesigns[] = {
    {"HoldTargetDial", &HoldTargetDialPlayer::solveWheel,
     &HoldTargetDialPlayer::reachTheFirstTargetTheWrongWay, fixed<kPressPiece>},
};

namespace {
[[maybe_unused]] const bool registered = HoldTargetDialPlayer::registerPlaced("HoldTargetDialPlayer");
}

} // namespace room_puzzle_test
