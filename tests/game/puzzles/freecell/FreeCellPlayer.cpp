/*
 * Ties the FreeCellBoard component to its player's solve, wrong move, reaction and pictures, and
 * registers the player.
 */
#include "game/puzzles/freecell/FreeCellPlayer.h"

namespace room_puzzle_test {

const FreeCellPlayer::Design FreeCellPlayer::kDesigns[] = {
    {"FreeCellBoard", &FreeCellPlayer::solveFreeCell, &FreeCellPlayer::tapATileAwayFromTheFreeCell,
     fixed<kPieceRelease>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::FreeCellBoard>();
         return Pictures{c->normalPuzzle.get(), c->skipPuzzle.get()};
     }},
};

namespace {
// Registration happens as this constant is initialised, without an explicit call.
[[maybe_unused]] const bool registered = FreeCellPlayer::registerPlaced("FreeCellPlayer");
}

} // namespace room_puzzle_test
