/*
 * Registers the dial's solve and wrong move as one table row during static initialization.
 */
#include "game/puzzles/dial/TargetAngleDialPlayer.h"

namespace room_puzzle_test {

const TargetAngleDialPlayer::Design TargetAngleDialPlayer::kDesigns[] = {
    {"TargetAngleDial", &TargetAngleDialPlayer::solveDial, &TargetAngleDialPlayer::turnTheDialTheWrongWay, fixed<kReleasePiece>},
};

namespace {
// Nothing here reads the flag; its initializer makes the call.
[[maybe_unused]] const bool registered = TargetAngleDialPlayer::registerPlaced("TargetAngleDialPlayer");
}

} // namespace room_puzzle_test
