/*
 * Enters the gear piece and the gears board in the type registry, so that data can fill their
 * fields by name. The piece's state is included, so a board may begin with pieces already in the
 * gear.
 */
#include "game/puzzles/gears/GearsTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/gears/GearsMinigame.h"

namespace game {

void registerGearsTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<GearPiece, engine::Behaviour>("GearPiece")
        .field("endPos", &GearPiece::endPos)
        .field("movedIn", &GearPiece::movedIn)
        .field("numberRotated", &GearPiece::numberRotated);
    // The record of the running move is not entered; it starts out inactive.
    reg.addComponent<GearsMinigame, MiniGameInputController>("GearsMinigame")
        .field("bigGear", &GearsMinigame::bigGear)
        .field("allStartPositions", &GearsMinigame::allStartPositions)
        .field("allEndPositions", &GearsMinigame::allEndPositions)
        .field("allPieces", &GearsMinigame::allPieces)
        .field("puzzlePieceMask", &GearsMinigame::puzzlePieceMask)
        .method("CheckFinish", &GearsMinigame::CheckFinish);
}

} // namespace game
