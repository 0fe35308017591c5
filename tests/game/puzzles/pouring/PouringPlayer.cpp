/*
 * Binds the vial rack and the tube row to their own solves and wrong moves under one shared
 * reaction, and registers the player during static initialisation.
 */
#include "game/puzzles/pouring/PouringPlayer.h"

namespace room_puzzle_test {

const PouringPlayer::Design PouringPlayer::kDesigns[] = {
    {"VialRackMinigame", &PouringPlayer::solveVials, &PouringPlayer::dropAVialBesideTheOthers,
     fixed<kPieceRelease>},
    {"TubeRowMinigame", &PouringPlayer::solveTubes, &PouringPlayer::pourOntoAnotherColour,
     fixed<kPieceRelease>},
};

namespace {
[[maybe_unused]] const bool registered = PouringPlayer::registerPlaced("PouringPlayer");
}

} // namespace room_puzzle_test
