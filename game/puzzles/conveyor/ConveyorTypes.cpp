/*
 * Binds the conveyor classes to the names under which the type registry knows them, by pairing
 * strings with member pointers. The compiler checks the pointers but not the strings, so a C++
 * member can be renamed freely while its string has to keep matching the data.
 */
#include "game/puzzles/conveyor/ConveyorTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/conveyor/ConveyorPicture.h"
#include "game/puzzles/conveyor/ConveyorPiece.h"
#include "game/puzzles/conveyor/ConveyorSpot.h"

namespace game {

void registerConveyorTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<ConveyorSpot, engine::Behaviour>("ConveyorSpot").field("posId", &ConveyorSpot::posId);
    // `pieceId` goes by "id" here, the one field of this type whose string differs from its
    // member. The glide's `move_`, `to_` and `moving_` are run state and are not registered.
    reg.addComponent<ConveyorPiece, engine::Behaviour>("ConveyorPiece")
        .field("id", &ConveyorPiece::pieceId)
        .field("finalId", &ConveyorPiece::finalId)
        .field("currentId", &ConveyorPiece::currentId)
        .field("duration", &ConveyorPiece::duration)
        .field("startPos", &ConveyorPiece::startPos)
        .field("pocetnaPos", &ConveyorPiece::pocetnaPos)
        .field("isOnPocetnaPos", &ConveyorPiece::isOnPocetnaPos)
        .method("ResetPos", &ConveyorPiece::ResetPos);
    // The base named is an indirect one, as OnceFinishedController stands between the two classes.
    // `posCounter` is left out although it is public, so the count of drops is not a registered
    // field.
    reg.addComponent<ConveyorPicture, MiniGameInputController>("ConveyorPicture")
        .field("allPieces", &ConveyorPicture::allPieces)
        .field("startPos", &ConveyorPicture::startPos)
        .field("positions", &ConveyorPicture::positions)
        .field("restartButton", &ConveyorPicture::restartButton)
        .method("ResetAllTokenPositions", &ConveyorPicture::ResetAllTokenPositions)
        .method("CheckFinish", &ConveyorPicture::CheckFinish);
}

} // namespace game
