/*
 * Defines the design row that pairs ConveyorPicture with its solve and wrong move, and registers
 * the player during static initialisation.
 */
#include "game/puzzles/conveyor/ConveyorPicturePlayer.h"

namespace room_puzzle_test {

const ConveyorPicturePlayer::Design ConveyorPicturePlayer::kDesigns[] = {
    {"ConveyorPicture", &ConveyorPicturePlayer::solveConveyor, &ConveyorPicturePlayer::dropInTheWrongOrder,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = ConveyorPicturePlayer::registerPlaced("ConveyorPicturePlayer");
}

} // namespace room_puzzle_test
