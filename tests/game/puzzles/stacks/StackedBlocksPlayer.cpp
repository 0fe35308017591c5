/*
 * Ties the StackedBlocksMinigame design to its solve and its wrong move, and registers the player
 * through a namespace-scope constant's initialiser.
 */
#include "game/puzzles/stacks/StackedBlocksPlayer.h"

namespace room_puzzle_test {

const StackedBlocksPlayer::Design StackedBlocksPlayer::kDesigns[] = {
    {"StackedBlocksMinigame", &StackedBlocksPlayer::solveStacks, &StackedBlocksPlayer::tapDuringAMove,
     fixed<kNone>},
};

namespace {
[[maybe_unused]] const bool registered = StackedBlocksPlayer::registerPlaced("StackedBlocksPlayer");
}

} // namespace room_puzzle_test
