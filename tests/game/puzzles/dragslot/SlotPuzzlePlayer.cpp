/*
 * Binds the slot puzzle's name to its solve, wrong move, fired reaction and the two pictures a
 * skip swaps, then registers the player during static initialisation.
 */
#include "game/puzzles/dragslot/SlotPuzzlePlayer.h"

namespace room_puzzle_test {

const SlotPuzzlePlayer::Design SlotPuzzlePlayer::kDesigns[] = {
    {"SlotPuzzle", &SlotPuzzlePlayer::solveSlots, &SlotPuzzlePlayer::dropAPieceOnAnotherSlot, fixed<kPieceReleaseLow>,
     [](engine::GameObject* o) {
         auto* c = o->getComponent<game::SlotPuzzle>();
         return Pictures{c->NormalObj.get(), c->SkipObj.get()};
     }},
};

namespace {
[[maybe_unused]] const bool registered = SlotPuzzlePlayer::registerPlaced("SlotPuzzlePlayer");
}

} // namespace room_puzzle_test
