/*
 * Lists the solve and the wrong move of the placed PatternLock, with kPhoneClick, and registers
 * them during static initialisation.
 */
#include "game/puzzles/lines/PatternLockPlayer.h"

namespace room_puzzle_test {

const PatternLockPlayer::Design PatternLockPlayer::kDesigns[] = {
    {"PatternLock", &PatternLockPlayer::solvePattern, &PatternLockPlayer::drawAChainOfNoPattern,
     fixed<kPhoneClick>},
};

namespace {
[[maybe_unused]] const bool registered = PatternLockPlayer::registerPlaced("PatternLockPlayer");
}

} // namespace room_puzzle_test
