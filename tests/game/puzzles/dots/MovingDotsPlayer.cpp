/*
 * Registers the dots' table row during static initialization.
 */
#include "game/puzzles/dots/MovingDotsPlayer.h"

namespace room_puzzle_test {

// The wrong move must send every dot back to its start.
const MovingDotsPlayer::Design MovingDotsPlayer::kDesigns[] = {
    {"MovingDotsMinigame", &MovingDotsPlayer::solveDots, &MovingDotsPlayer::stopEveryDotAtOnce, fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = MovingDotsPlayer::registerPlaced("MovingDotsPlayer");
}

} // namespace room_puzzle_test
