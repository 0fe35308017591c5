/*
 * Pairs the WindowRingsMinigame component with its solving move and its wrong move, and registers
 * the player during static initialisation.
 */
#include "game/puzzles/rotation/WindowRingsPlayer.h"

namespace room_puzzle_test {

const WindowRingsPlayer::Design WindowRingsPlayer::kDesigns[] = {
    {"WindowRingsMinigame", &WindowRingsPlayer::solveRings, &WindowRingsPlayer::releaseARingOutsideItsWindow, fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = WindowRingsPlayer::registerPlaced("WindowRingsPlayer");
}

} // namespace room_puzzle_test
