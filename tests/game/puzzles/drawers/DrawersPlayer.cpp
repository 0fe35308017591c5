/*
 * Lists the linked drawers and the dice as two table rows, each with its solve, wrong move and
 * fixed reaction, and registers them at static initialisation.
 */
#include "game/puzzles/drawers/DrawersPlayer.h"

namespace room_puzzle_test {

const DrawersPlayer::Design DrawersPlayer::kDesigns[] = {
    {"LinkedDrawersMinigame", &DrawersPlayer::solveDrawers,
     &DrawersPlayer::tapADrawerThatLeavesOneOpen, fixed<kDrawerClick>},
    {"DiceSumMinigame", &DrawersPlayer::solveDice, &DrawersPlayer::tapADieOnce,
     fixed<kDiceClick>},
};

namespace {
[[maybe_unused]] const bool registered = DrawersPlayer::registerPlaced("DrawersPlayer");
}

} // namespace room_puzzle_test
