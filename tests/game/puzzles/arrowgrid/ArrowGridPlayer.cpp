/*
 * Supplies the arrow grid's entry in the table of placed designs, with its solve, wrong move,
 * release reaction and the two pictures, and registers the player during static initialization.
 */
#include "game/puzzles/arrowgrid/ArrowGridPlayer.h"

namespace room_puzzle_test {

const ArrowGridPlayer::Design ArrowGridPlayer::kDesigns[] = {
    {"ArrowGridMinigame", &ArrowGridPlayer::solveGrid, &ArrowGridPlayer::letAnArrowGoOverNothing,
     fixed<kPieceRelease>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::ArrowGridMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
};

namespace {
[[maybe_unused]] const bool registered = ArrowGridPlayer::registerPlaced("ArrowGridPlayer");
}

} // namespace room_puzzle_test
