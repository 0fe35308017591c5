/*
 * Describes the slider piece and its controller to the type registry, so that their limits,
 * targets and piece list can be reached by text name.
 */
#include "game/puzzles/boxsliders/BoxSlidersTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/boxsliders/Room_S2_SlidersController.h"

namespace game {

void registerBoxSlidersTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<Room_S2_SlidersMainPiece, engine::Behaviour>("Room_S2_SlidersMainPiece")
        .field("mainPiece", &Room_S2_SlidersMainPiece::mainPiece)
        .field("clampXMin", &Room_S2_SlidersMainPiece::clampXMin)
        .field("clampYMin", &Room_S2_SlidersMainPiece::clampYMin)
        .field("clampXMax", &Room_S2_SlidersMainPiece::clampXMax)
        .field("clampYMax", &Room_S2_SlidersMainPiece::clampYMax)
        .field("targetX", &Room_S2_SlidersMainPiece::targetX);
    // The texts follow the members letter for letter, including `clampedPostion`, so a respelling
    // on one side has to weigh what already uses the other. The first three fields are overwritten
    // by presses and holds; allSliders is the one the finish test and the data check read.
    reg.addComponent<Room_S2_SlidersController, MiniGameInputController>("Room_S2_SlidersController")
        .field("tempStartPosition", &Room_S2_SlidersController::tempStartPosition)
        .field("dragStartPosition", &Room_S2_SlidersController::dragStartPosition)
        .field("clampedPostion", &Room_S2_SlidersController::clampedPostion)
        .field("allSliders", &Room_S2_SlidersController::allSliders)
        .method("CheckFinish", &Room_S2_SlidersController::CheckFinish);
}

} // namespace game
