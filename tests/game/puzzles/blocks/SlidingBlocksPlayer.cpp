/*
 * Ties the SlidingBlocksBoard name to its solving move, its wrong move and a lookup of the board's
 * playing and solved pictures, and registers the player during static initialization.
 */
#include "game/puzzles/blocks/SlidingBlocksPlayer.h"

namespace room_puzzle_test {

const SlidingBlocksPlayer::Design SlidingBlocksPlayer::kDesigns[] = {
    {"SlidingBlocksBoard", &SlidingBlocksPlayer::solveBlocks, &SlidingBlocksPlayer::dragTheMainBlockAcrossItsAxis,
     fixed<kNone>, // one of three at random: counted below
     [](engine::GameObject* o) {
         auto* c = o->getComponent<game::SlidingBlocksBoard>();
         return Pictures{c->originalPuzzlePieces.get(), c->skipPuzzlePieces.get()};
     }},
};

namespace {
[[maybe_unused]] const bool registered = SlidingBlocksPlayer::registerPlaced("SlidingBlocksPlayer");
}

} // namespace room_puzzle_test
