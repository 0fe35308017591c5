/*
 * Binds the placed PolyominoBoard to its solve, its wrong move and its skip pictures, and
 * registers the player during static initialisation.
 */
#include "game/puzzles/polyomino/PolyominoPlayer.h"

namespace room_puzzle_test {

const PolyominoPlayer::Design PolyominoPlayer::kDesigns[] = {
    {"PolyominoBoard", &PolyominoPlayer::solveBoard, &PolyominoPlayer::dropAPieceHalfOffTheBoard,
     fixed<kNone>, &PolyominoPlayer::boardPictures},
};

namespace {
[[maybe_unused]] const bool registered = PolyominoPlayer::registerPlaced("PolyominoPlayer");
}

} // namespace room_puzzle_test
