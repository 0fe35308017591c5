/*
 * Adds PathSlidersMinigame to the type registry under the base MiniGameInputController and exposes
 * `sliders` as its one named field.
 */
#include "game/puzzles/paths/PathTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/paths/PathSlidersMinigame.h"

namespace game {

void registerPathTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<PathSlidersMinigame, MiniGameInputController>("PathSlidersMinigame")
        .field("sliders", &PathSlidersMinigame::sliders);
}

} // namespace game
