/*
 * Registers the differences puzzle's table row during static initialization.
 */
#include "game/puzzles/differences/DifferencesPlayer.h"

namespace room_puzzle_test {

// The wrong move is a drag, which must leave the counter at zero.
const DifferencesPlayer::Design DifferencesPlayer::kDesigns[] = {
    {"DifferencesMinigame", &DifferencesPlayer::solveDifferences, &DifferencesPlayer::dragOverASpot,
     fixed<kPieceReleaseLow>},
};

namespace {
[[maybe_unused]] const bool registered = DifferencesPlayer::registerPlaced("DifferencesPlayer");
}

} // namespace room_puzzle_test
