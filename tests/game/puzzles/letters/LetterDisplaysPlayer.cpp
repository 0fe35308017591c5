/*
 * Lists the solve and the wrong move of the placed LetterDisplaysMinigame and registers that table
 * during static initialisation.
 */
#include "game/puzzles/letters/LetterDisplaysPlayer.h"

namespace room_puzzle_test {

const LetterDisplaysPlayer::Design LetterDisplaysPlayer::kDesigns[] = {
    {"LetterDisplaysMinigame", &LetterDisplaysPlayer::solveLetters, &LetterDisplaysPlayer::enterAWrongWord,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = LetterDisplaysPlayer::registerPlaced("LetterDisplaysPlayer");
}

} // namespace room_puzzle_test
