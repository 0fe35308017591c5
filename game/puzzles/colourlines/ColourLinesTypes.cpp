/*
 * Makes the cell and the board known to the type registry by name, with the fields data can set.
 * The state of a line in progress is private to the board and is not registered.
 */
#include "game/puzzles/colourlines/ColourLinesTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/colourlines/ColourLinesMinigame.h"

namespace game {

void registerColourLinesTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<ColourCell, engine::Behaviour>("ColourCell")
        .field("colorIndex", &ColourCell::colorIndex)
        .field("isFull", &ColourCell::isFull)
        .field("colorDot", &ColourCell::colorDot);
    // CheckFinish is registered as a method, so it can also be called by name, outside the release
    // that normally runs it.
    reg.addComponent<ColourLinesMinigame, MiniGameInputController>("ColourLinesMinigame")
        .field("allLineRenderers", &ColourLinesMinigame::allLineRenderers)
        .field("positions", &ColourLinesMinigame::positions)
        .field("lineMask", &ColourLinesMinigame::lineMask)
        .field("fingerRadius", &ColourLinesMinigame::fingerRadius)
        .field("stepLimit", &ColourLinesMinigame::stepLimit)
        .method("CheckFinish", &ColourLinesMinigame::CheckFinish);
}

} // namespace game
