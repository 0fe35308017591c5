/*
 * Binds each of the two component names to its solving method, its wrong-move method and a lambda
 * reading the expected reaction from the component, then registers the player during static
 * initialisation, after kDesigns is initialised.
 */
#include "game/puzzles/swap/RowAndTapSwapPlayer.h"

namespace room_puzzle_test {

const RowAndTapSwapPlayer::Design RowAndTapSwapPlayer::kDesigns[] = {
    {"RowSwapMinigame", &RowAndTapSwapPlayer::solveRow, &RowAndTapSwapPlayer::dropAPieceFarAlongItsRow,
     [](engine::GameObject* o) { return o->getComponent<game::RowSwapMinigame>()->releaseReaction; }},
    {"TapSwapMinigame", &RowAndTapSwapPlayer::solveTaps, &RowAndTapSwapPlayer::tapOnePieceTwice,
     [](engine::GameObject* o) { return o->getComponent<game::TapSwapMinigame>()->moveReaction; }},
};

namespace {
[[maybe_unused]] const bool registered = RowAndTapSwapPlayer::registerPlaced("RowAndTapSwapPlayer");
}

} // namespace room_puzzle_test
