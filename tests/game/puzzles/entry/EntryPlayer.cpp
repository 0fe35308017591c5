/*
 * Lists the scale keypad and the element lockbox with their solves, wrong moves and fixed
 * reactions, and registers both at static initialisation.
 */
#include "game/puzzles/entry/EntryPlayer.h"

namespace room_puzzle_test {

const EntryPlayer::Design EntryPlayer::kDesigns[] = {
    {"ScaleKeypad", &EntryPlayer::solveScale, &EntryPlayer::rollADigitPastItsTarget, fixed<kNone>},
    {"ElementLockbox", &EntryPlayer::solveLockbox, &EntryPlayer::enterAWrongTriple,
     fixed<kFieldPressed>},
};

namespace {
[[maybe_unused]] const bool registered = EntryPlayer::registerPlaced("EntryPlayer");
}

} // namespace room_puzzle_test
