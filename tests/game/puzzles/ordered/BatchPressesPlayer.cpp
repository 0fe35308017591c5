/*
 * Registers the player with its one design, which has kNone as its fixed reaction and gives no
 * pictures.
 */
#include "game/puzzles/ordered/BatchPressesPlayer.h"

namespace room_puzzle_test {

const BatchPressesPlayer::Design BatchPressesPlayer::kDesigns[] = {
    {"BatchPresses", &BatchPressesPlayer::solveBatch, &BatchPressesPlayer::pressAWrongBatch, fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = BatchPressesPlayer::registerPlaced("BatchPressesPlayer");
}

} // namespace room_puzzle_test
