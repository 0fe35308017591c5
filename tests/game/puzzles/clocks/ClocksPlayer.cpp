/*
 * Ties each of the two clock minigames to its own solving move and its own wrong move, and
 * registers the player during static initialization.
 */
#include "game/puzzles/clocks/ClocksPlayer.h"

namespace room_puzzle_test {

const ClocksPlayer::Design ClocksPlayer::kDesigns[] = {
    {"AnalogClockMinigame", &ClocksPlayer::solveAnalog, &ClocksPlayer::letAHandGoOutsideItsWindow,
     fixed<kNone>},
    {"DigitalClockMinigame", &ClocksPlayer::solveDigital, &ClocksPlayer::dragOverADigit,
     fixed<kPieceRelease>},
};

namespace {
[[maybe_unused]] const bool registered = ClocksPlayer::registerPlaced("ClocksPlayer");
}

} // namespace room_puzzle_test
