/*
 * Binds the members of the token board and the tile box to string names in the shared type
 * registry. In both groups the parts are entered before the board whose list refers to them.
 */
#include "game/puzzles/sliding/SlidingTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/sliding/BoxSlot.h"
#include "game/puzzles/sliding/SlidingToken.h"
#include "game/puzzles/sliding/TileBoxBoard.h"
#include "game/puzzles/sliding/TokenCell.h"
#include "game/puzzles/sliding/TokenSlideBoard.h"

namespace game {

void registerSlidingTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<TokenCell, engine::Behaviour>("TokenCell")
        .field("youCanMoveToPositions", &TokenCell::youCanMoveToPositions);
    // The queries canMoveTo and isOnFinalPos are not entered; of the methods, only the one that
    // sets the light is.
    reg.addComponent<SlidingToken, engine::Behaviour>("SlidingToken")
        .field("currentPos", &SlidingToken::currentPos)
        .field("finalPos", &SlidingToken::finalPos)
        .field("greenLight", &SlidingToken::greenLight)
        .method("CheckGreenLight", &SlidingToken::CheckGreenLight);
    // As with the tile box below, the base given is the ancestor MiniGameInputController, not the
    // direct base OnceFinishedController.
    reg.addComponent<TokenSlideBoard, MiniGameInputController>("TokenSlideBoard")
        .field("allPieces", &TokenSlideBoard::allPieces)
        .field("allPos", &TokenSlideBoard::allPos)
        .method("CheckFinish", &TokenSlideBoard::CheckFinish);
    reg.addComponent<BoxSlot, engine::Behaviour>("BoxSlot")
        .field("currentPiece", &BoxSlot::currentPiece)
        .field("correctPiece", &BoxSlot::correctPiece)
        .field("whereCanGo", &BoxSlot::whereCanGo);
    // The slide time is a compile-time constant and not a field here, so changing it means
    // rebuilding.
    reg.addComponent<TileBoxBoard, MiniGameInputController>("TileBoxBoard")
        .field("allPieces", &TileBoxBoard::allPieces)
        .method("CheckFinish", &TileBoxBoard::CheckFinish);
}

} // namespace game
