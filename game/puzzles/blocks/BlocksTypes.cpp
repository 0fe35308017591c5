/*
 * Describes the sliding block and its board to the type registry, pairing each text name with a
 * pointer to the member it stands for.
 */
#include "game/puzzles/blocks/BlocksTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/blocks/SlidingBlock.h"
#include "game/puzzles/blocks/SlidingBlocksBoard.h"

namespace game {

void registerBlocksTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<SlidingBlock, engine::Behaviour>("SlidingBlock")
        .field("mainPiece", &SlidingBlock::mainPiece)
        .field("horizontal", &SlidingBlock::horizontal)
        .field("distanceX", &SlidingBlock::distanceX)
        .field("distanceY", &SlidingBlock::distanceY);
    // The values entered here are the ones the board starts from; its drag and slide state is left
    // out, since that has meaning only between a press and the end of a slide.
    reg.addComponent<SlidingBlocksBoard, MiniGameInputController>("SlidingBlocksBoard")
        .field("allTriggers", &SlidingBlocksBoard::allTriggers)
        .field("originalPuzzlePieces", &SlidingBlocksBoard::originalPuzzlePieces)
        .field("skipPuzzlePieces", &SlidingBlocksBoard::skipPuzzlePieces)
        .field("dragRange", &SlidingBlocksBoard::dragRange)
        .field("time", &SlidingBlocksBoard::time)
        .method("CheckFinish", &SlidingBlocksBoard::CheckFinish);
}

} // namespace game
