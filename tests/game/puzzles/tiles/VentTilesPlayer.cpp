/*
 * Ties the vent board to its solve, its wrong move, a fixed reaction and a lambda that fetches the
 * two pictures a skip swaps, and registers the player.
 */
#include "game/puzzles/tiles/VentTilesPlayer.h"

namespace room_puzzle_test {

const VentTilesPlayer::Design VentTilesPlayer::kDesigns[] = {
    {"VentTilesMinigame", &VentTilesPlayer::solveVent, &VentTilesPlayer::pressOnNothingAndReleaseOnATile,
     fixed<kPieceRelease>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::VentTilesMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
};

namespace {
[[maybe_unused]] const bool registered = VentTilesPlayer::registerPlaced("VentTilesPlayer");
}

} // namespace room_puzzle_test
