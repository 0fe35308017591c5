/*
 * Ties the pigpen controller's type name to its solving and wrong-word moves, and registers the
 * player during static initialization.
 */
#include "game/puzzles/mirrors/PigPenPlayer.h"

namespace room_puzzle_test {

const PigPenPlayer::Design PigPenPlayer::kDesigns[] = {
    {"Room_R2_PigPenController", &PigPenPlayer::solvePigPen, &PigPenPlayer::writeAWrongWord,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = PigPenPlayer::registerPlaced("PigPenPlayer");
}

} // namespace room_puzzle_test
