/*
 * Enters the safe's and the tablet's components in the type registry under their class names,
 * giving the safe's settings and one method names as well.
 */
#include "game/puzzles/magnetsafe/MagnetSafeTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/magnetsafe/Room_R5_SafeController.h"
#include "game/puzzles/magnetsafe/Room_R5_TabletController.h"

namespace game {

void registerMagnetSafeTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The piece has no fields; having the component is what makes an object draggable.
    reg.addComponent<Room_R5_SafePiece, engine::Behaviour>("Room_R5_SafePiece");
    // The base named is MiniGameInputController, which the class reaches through
    // OnceFinishedController. The stage index currentFindPiece is registered, while the hold
    // timer, the trigger flag and the drag positions are not.
    reg.addComponent<Room_R5_SafeController, MiniGameInputController>("Room_R5_SafeController")
        .field("allHitHoldDuration", &Room_R5_SafeController::allHitHoldDuration)
        .field("magnet", &Room_R5_SafeController::magnet)
        .field("xValue", &Room_R5_SafeController::xValue)
        .field("yValue", &Room_R5_SafeController::yValue)
        .field("rotatePieces", &Room_R5_SafeController::rotatePieces)
        .field("rotatePieceLights", &Room_R5_SafeController::rotatePieceLights)
        .field("rotateRayMask", &Room_R5_SafeController::rotateRayMask)
        .field("rotateRayLength", &Room_R5_SafeController::rotateRayLength)
        .field("findPieces", &Room_R5_SafeController::findPieces)
        .field("findPiecesLights", &Room_R5_SafeController::findPiecesLights)
        .field("currentFindPiece", &Room_R5_SafeController::currentFindPiece)
        .method("AllConnected", &Room_R5_SafeController::AllConnected);
    reg.addComponent<Room_R5_TabletController, MiniGameInputController>("Room_R5_TabletController");
}

} // namespace game
