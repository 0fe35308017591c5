/*
 * Registers the jigsaw player during static initialization, pairing its solve and wrong move with
 * the fixed releasePiece reaction.
 */
#include "game/puzzles/jigsaw/ClassicJigsawPlayer.h"

namespace room_puzzle_test {

const ClassicJigsawPlayer::Design ClassicJigsawPlayer::kDesigns[] = {
    {"PuzzleClassicController", &ClassicJigsawPlayer::solveJigsaw, &ClassicJigsawPlayer::dragAPieceNearNoJoint,
     fixed<kReleasePiece>},
};

namespace {
[[maybe_unused]] const bool registered = ClassicJigsawPlayer::registerPlaced("ClassicJigsawPlayer");
}

} // namespace room_puzzle_test
