/*
 * Enters the tile and the board in the type registry, tying each name used in data to its member.
 * The tile is entered with both cell numbers, the board with its references and settings.
 */
#include "game/puzzles/freecell/FreeCellTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/freecell/FreeCellBoard.h"
#include "game/puzzles/freecell/FreeCellTile.h"

namespace game {

void registerFreeCellTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<FreeCellTile, engine::Behaviour>("FreeCellTile")
        .field("currentPosID", &FreeCellTile::currentPosID)
        .field("finalID", &FreeCellTile::finalID);
    // CheckFinish is entered by name beside the fields; the state of a running slide is left out,
    // so it begins at its in-class defaults.
    reg.addComponent<FreeCellBoard, MiniGameInputController>("FreeCellBoard")
        .field("allPieces", &FreeCellBoard::allPieces)
        .field("triggerPoints", &FreeCellBoard::triggerPoints)
        .field("freeTile", &FreeCellBoard::freeTile)
        .field("normalPuzzle", &FreeCellBoard::normalPuzzle)
        .field("skipPuzzle", &FreeCellBoard::skipPuzzle)
        .field("freeTileID", &FreeCellBoard::freeTileID)
        .field("puzzleLayer", &FreeCellBoard::puzzleLayer)
        .field("time", &FreeCellBoard::time)
        .method("CheckFinish", &FreeCellBoard::CheckFinish);
}

} // namespace game
