/*
 * Ties TypewriterMinigame to its solve and wrong move, and registers that row during static
 * initialization.
 */
#include "game/puzzles/typewriter/TypewriterPlayer.h"

namespace room_puzzle_test {

const TypewriterPlayer::Design TypewriterPlayer::kDesigns[] = {
    {"TypewriterMinigame", &TypewriterPlayer::solveTypewriter, &TypewriterPlayer::typeAWrongFirstLetter,
     fixed<kPieceRelease>},
};

namespace {
[[maybe_unused]] const bool registered = TypewriterPlayer::registerPlaced("TypewriterPlayer");
}

} // namespace room_puzzle_test
