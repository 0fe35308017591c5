/*
 * Makes the tile, the board and the coin counter known to the type registry by name, with the
 * fields and methods that can be reached through it. State that belongs to a running move, such as
 * the held tile, is not registered.
 */
#include "game/puzzles/edgetiles/EdgeTilesTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/edgetiles/CoinCounter.h"
#include "game/puzzles/edgetiles/EdgeTile.h"
#include "game/puzzles/edgetiles/EdgeTilesBoard.h"

namespace game {

void registerEdgeTilesTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<EdgeTile, engine::Behaviour>("EdgeTile")
        .field("upColor", &EdgeTile::upColor)
        .field("downColor", &EdgeTile::downColor)
        .field("leftColor", &EdgeTile::leftColor)
        .field("rightColor", &EdgeTile::rightColor)
        .method("SetSRIndex", &EdgeTile::SetSRIndex);
    // The parent named is MiniGameInputController, which the board inherits through
    // OnceFinishedController; that class in between is not named here.
    reg.addComponent<EdgeTilesBoard, MiniGameInputController>("EdgeTilesBoard")
        .field("allPoints", &EdgeTilesBoard::allPoints)
        .field("allPieces", &EdgeTilesBoard::allPieces)
        .field("puzzleMask", &EdgeTilesBoard::puzzleMask)
        .field("normalObj", &EdgeTilesBoard::normalObj)
        .field("skipObj", &EdgeTilesBoard::skipObj);
    reg.addComponent<CoinCounter, engine::Behaviour>("CoinCounter")
        .field("allCoins", &CoinCounter::allCoins)
        .field("currentCoints", &CoinCounter::currentCoints)
        .method("AddCoin", &CoinCounter::AddCoin)
        .fromData();
}

} // namespace game
