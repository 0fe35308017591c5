/*
 * Lists the robot arm puzzle with its solving and wrong moves and registers the player during
 * static initialisation.
 */
#include "game/puzzles/robotarm/RobotArmPlayer.h"

namespace room_puzzle_test {

const RobotArmPlayer::Design RobotArmPlayer::kDesigns[] = {
    {"RobotArmMinigame", &RobotArmPlayer::solveArm, &RobotArmPlayer::turnOneSegment,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = RobotArmPlayer::registerPlaced("RobotArmPlayer");
}

} // namespace room_puzzle_test
