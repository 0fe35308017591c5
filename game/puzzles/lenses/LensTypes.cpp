/*
 * Describes the lens and its row to the type registry, with their settings as named fields and the
 * row's finish check as a named method.
 */
#include "game/puzzles/lenses/LensTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/lenses/LensRowMinigame.h"

namespace game {

void registerLensTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<Lens, engine::Behaviour>("Lens")
        .field("currentID", &Lens::currentID)
        .field("finalID", &Lens::finalID);
    // CheckFinish can thus be called outside a turn; it compares state numbers, not the angles
    // shown.
    reg.addComponent<LensRowMinigame, MiniGameInputController>("LensRowMinigame")
        .field("allLens", &LensRowMinigame::allLens)
        .field("normalObj", &LensRowMinigame::normalObj)
        .field("skipObj", &LensRowMinigame::skipObj)
        .field("easeType", &LensRowMinigame::easeType)
        .field("turnSeconds", &LensRowMinigame::turnSeconds)
        .method("CheckFinish", &LensRowMinigame::CheckFinish);
}

} // namespace game
