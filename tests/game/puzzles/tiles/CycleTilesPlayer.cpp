/*
 * Ties CycleTilesMinigame to its solving and wrong-move methods, reads the expected reaction and
 * the normal and skip pictures from the placed component when asked, and registers the player
 * during static initialisation.
 */
#include "game/puzzles/tiles/CycleTilesPlayer.h"

namespace room_puzzle_test {

const CycleTilesPlayer::Design CycleTilesPlayer::kDesigns[] = {
    {"CycleTilesMinigame", &CycleTilesPlayer::solveTiles, &CycleTilesPlayer::dragOffATile,
     [](engine::GameObject* o) { return o->getComponent<game::CycleTilesMinigame>()->releaseReaction; },
     [](engine::GameObject* o) {
         auto* c = o->getComponent<game::CycleTilesMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
};

namespace {
[[maybe_unused]] const bool registered = CycleTilesPlayer::registerPlaced("CycleTilesPlayer");
}

} // namespace room_puzzle_test
