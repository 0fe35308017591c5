/*
 * Ties the SwapBoardMinigame component to its solving and wrong-move methods and registers the
 * player during static initialisation.
 */
#include "game/puzzles/swap/SwapBoardPlayer.h"

namespace room_puzzle_test {

const SwapBoardPlayer::Design SwapBoardPlayer::kDesigns[] = {
    {"SwapBoardMinigame", &SwapBoardPlayer::solveSwap, &SwapBoardPlayer::dropASwapPieceOnNothing,
     fixed<kPieceReleaseLow>},
};

namespace {
[[maybe_unused]] const bool registered = SwapBoardPlayer::registerPlaced("SwapBoardPlayer");
}

} // namespace room_puzzle_test
