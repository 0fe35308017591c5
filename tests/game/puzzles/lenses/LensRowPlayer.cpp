/*
 * Registers the lens player during static initialization; its reaction is LensRotate whatever
 * object is passed, and the normal and skip pictures are read from the placed component.
 */
#include "game/puzzles/lenses/LensRowPlayer.h"

namespace room_puzzle_test {

const LensRowPlayer::Design LensRowPlayer::kDesigns[] = {
    {"LensRowMinigame", &LensRowPlayer::solveLenses, &LensRowPlayer::pressALensWhileAnotherTurns,
     [](engine::GameObject*) { return std::string("LensRotate"); }, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::LensRowMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
};

namespace {
[[maybe_unused]] const bool registered = LensRowPlayer::registerPlaced("LensRowPlayer");
}

} // namespace room_puzzle_test
