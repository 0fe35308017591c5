/*
 * Registers the grid and its fields with the engine's type registry by name.
 */
#include "game/puzzles/pathgrid/PathGridTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/pathgrid/PathMemoryGrid.h"

namespace game {

void registerPathGridTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<PathGridField, engine::Behaviour>("PathGridField")
        .field("rowID", &PathGridField::rowID)
        .field("fieldID", &PathGridField::fieldID);
    // ResetAllParts is registered under the same string that PathMemoryGrid passes to invoke() for
    // the delayed restart, so the two must stay equal.
    reg.addComponent<PathMemoryGrid, MiniGameInputController>("PathMemoryGrid")
        .field("allBlocks", &PathMemoryGrid::allBlocks)
        .field("finalList", &PathMemoryGrid::finalList)
        .method("ResetAllParts", &PathMemoryGrid::ResetAllParts);
}

} // namespace game
