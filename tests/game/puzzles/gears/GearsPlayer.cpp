/*
 * Registers the GearsMinigame player with its solve and its refused insert as the program's static
 * data is initialised.
 */
#include "game/puzzles/gears/GearsPlayer.h"

namespace room_puzzle_test {

const GearsPlayer::Design GearsPlayer::kDesigns[] = {
    {"GearsMinigame", &GearsPlayer::solveGears, &GearsPlayer::insertIntoATakenSlot, fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = GearsPlayer::registerPlaced("GearsPlayer");
}

} // namespace room_puzzle_test
