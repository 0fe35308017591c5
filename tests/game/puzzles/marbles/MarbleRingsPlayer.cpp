/*
 * Ties the MarbleRingsMinigame design to its solve and wrong move, and registers the player while
 * namespace-scope constants are initialized.
 */
#include "game/puzzles/marbles/MarbleRingsPlayer.h"

namespace room_puzzle_test {

const MarbleRingsPlayer::Design MarbleRingsPlayer::kDesigns[] = {
    {"MarbleRingsMinigame", &MarbleRingsPlayer::solveMarbles, &MarbleRingsPlayer::pressARingAndReleaseBesideIt,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = MarbleRingsPlayer::registerPlaced("MarbleRingsPlayer");
}

} // namespace room_puzzle_test
