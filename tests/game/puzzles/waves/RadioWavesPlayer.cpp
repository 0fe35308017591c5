/*
 * Ties RadioWavesMinigame to its solve and wrong move, and registers that row during static
 * initialization.
 */
#include "game/puzzles/waves/RadioWavesPlayer.h"

namespace room_puzzle_test {

const RadioWavesPlayer::Design RadioWavesPlayer::kDesigns[] = {
    {"RadioWavesMinigame", &RadioWavesPlayer::solveRadio, &RadioWavesPlayer::matchTheAmplitudeOnly,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = RadioWavesPlayer::registerPlaced("RadioWavesPlayer");
}

} // namespace room_puzzle_test
