/*
 * Lists the keypad frame puzzle with its solving and wrong moves and registers the player during
 * static initialisation.
 */
#include "game/puzzles/roomA/RoomAFramesPlayer.h"

namespace room_puzzle_test {

const RoomAFramesPlayer::Design RoomAFramesPlayer::kDesigns[] = {
    {"KeypadFrame", &RoomAFramesPlayer::solveFrame, &RoomAFramesPlayer::tapTheFrameAndOnePart, fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = RoomAFramesPlayer::registerPlaced("RoomAFramesPlayer");
}

} // namespace room_puzzle_test
