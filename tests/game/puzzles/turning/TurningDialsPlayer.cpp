/*
 * Ties three minigame types to their solve and wrong move, and registers that table during static
 * initialization.
 */
#include "game/puzzles/turning/TurningDialsPlayer.h"

namespace room_puzzle_test {

const TurningDialsPlayer::Design TurningDialsPlayer::kDesigns[] = {
    {"TurningDialsMinigame", &TurningDialsPlayer::solveDials, &TurningDialsPlayer::tapADialTwiceQuickly,
     fixed<kPiecePress>},
    {"Room_J5_DiscMinigame", &TurningDialsPlayer::solveDials, &TurningDialsPlayer::tapADialTwiceQuickly,
     fixed<kPieceReleaseLow>},
    {"SteppingPiecesMinigame", &TurningDialsPlayer::solvePyramid, &TurningDialsPlayer::tapAPieceTwiceQuickly,
     fixed<kPiecePress>},
};

namespace {
// Defined after kDesigns, because variables in one translation unit are initialized in order of
// definition.
[[maybe_unused]] const bool registered = TurningDialsPlayer::registerPlaced("TurningDialsPlayer");
}

} // namespace room_puzzle_test
