/*
 * Lists the solve and the wrong move of the placed LineDrawing, with kDrawLine, and registers them
 * during static initialisation.
 */
#include "game/puzzles/lines/LineDrawingPlayer.h"

namespace room_puzzle_test {

const LineDrawingPlayer::Design LineDrawingPlayer::kDesigns[] = {
    {"LineDrawing", &LineDrawingPlayer::solveLines, &LineDrawingPlayer::pressOneStarAndReleaseOnAnother, fixed<kDrawLine>},
};

namespace {
[[maybe_unused]] const bool registered = LineDrawingPlayer::registerPlaced("LineDrawingPlayer");
}

} // namespace room_puzzle_test
