/*
 * Binds the placed PathMemoryGrid to its solve, its wrong move and its reaction, and registers the
 * player during static initialisation.
 */
#include "game/puzzles/pathgrid/PathGridPlayer.h"

namespace room_puzzle_test {

const PathGridPlayer::Design PathGridPlayer::kDesigns[] = {
    {"PathMemoryGrid", &PathGridPlayer::solvePath, &PathGridPlayer::pickAWrongLastField,
     fixed<kFieldPressed>},
};

namespace {
[[maybe_unused]] const bool registered = PathGridPlayer::registerPlaced("PathGridPlayer");
}

} // namespace room_puzzle_test
