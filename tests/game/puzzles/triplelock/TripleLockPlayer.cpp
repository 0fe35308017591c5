/*
 * Binds the triple lock to its solve and its wrong digit, and registers the player during static
 * initialisation, before tests run.
 */
#include "game/puzzles/triplelock/TripleLockPlayer.h"

namespace room_puzzle_test {

const TripleLockPlayer::Design TripleLockPlayer::kDesigns[] = {
    {"TripleLockMinigame", &TripleLockPlayer::solveTripleLock, &TripleLockPlayer::dialAWrongDigit,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = TripleLockPlayer::registerPlaced("TripleLockPlayer");
}

} // namespace room_puzzle_test
