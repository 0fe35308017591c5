/*
 * Enters the stacked blocks' three component types in the engine's type registry, tying string
 * names to members. The names are literals, so renaming a C++ member leaves its registered name as
 * it was.
 */
#include "game/puzzles/stacks/StackTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/stacks/StackedBlocksMinigame.h"

namespace game {

void registerStackTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<StackBlock, engine::Behaviour>("StackBlock").field("symbolID", &StackBlock::symbolID);
    reg.addComponent<BlockStack, engine::Behaviour>("BlockStack")
        .field("ID", &BlockStack::ID)
        .field("myPieces", &BlockStack::myPieces);
    // The base named here is MiniGameInputController, though the class itself derives from
    // OnceFinishedController. The selection and the running move are not registered.
    reg.addComponent<StackedBlocksMinigame, MiniGameInputController>("StackedBlocksMinigame")
        .field("finalPoints", &StackedBlocksMinigame::finalPoints)
        .field("stacks", &StackedBlocksMinigame::stacks)
        .field("selectColor", &StackedBlocksMinigame::selectColor)
        .field("puzzleMask", &StackedBlocksMinigame::puzzleMask)
        .field("emptyPos", &StackedBlocksMinigame::emptyPos)
        .field("emptyPosUp", &StackedBlocksMinigame::emptyPosUp)
        .method("CheckFinish", &StackedBlocksMinigame::CheckFinish);
}

} // namespace game
