/*
 * Registers the knitting player during static initialization, with its fixed piecePress reaction
 * and a function that reads the normal and the skip picture from the placed component.
 */
#include "game/puzzles/knitting/KnittingPlayer.h"

namespace room_puzzle_test {

const KnittingPlayer::Design KnittingPlayer::kDesigns[] = {
    {"KnittingMinigame", &KnittingPlayer::solveKnitting, &KnittingPlayer::tapTheBallOfAnotherYarn,
     fixed<kPiecePress>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::KnittingMinigame>();
         return Pictures{c->normalObject.get(), c->skipObject.get()};
     }},
};

namespace {
[[maybe_unused]] const bool registered = KnittingPlayer::registerPlaced("KnittingPlayer");
}

} // namespace room_puzzle_test
