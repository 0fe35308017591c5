/*
 * Describes the arm's segment, watcher and controller to the type registry under string names,
 * with the fields and methods that can be reached by name.
 */
#include "game/puzzles/robotarm/RobotArmTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/robotarm/ArmSegment.h"
#include "game/puzzles/robotarm/ArmTarget.h"
#include "game/puzzles/robotarm/RobotArmMinigame.h"

namespace game {

void registerRobotArmTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<ArmSegment, engine::Behaviour>("ArmSegment")
        .field("rotationAngles", &ArmSegment::rotationAngles)
        .field("rotationSpeed", &ArmSegment::rotationSpeed)
        .field("currentIndex", &ArmSegment::currentIndex)
        .method("RotateToNextAngle", &ArmSegment::RotateToNextAngle);
    // proximityThreshold is a compile-time constant and so is not among the fields.
    reg.addComponent<ArmTarget, engine::Behaviour>("ArmTarget")
        .field("target", &ArmTarget::target)
        .field("fakeTargets", &ArmTarget::fakeTargets)
        .field("positiveResponse", &ArmTarget::positiveResponse)
        .field("negativeResponse", &ArmTarget::negativeResponse);
    // The base named here is MiniGameInputController, although the class derives from it through
    // OnceFinishedController. The running counter is left out, since CheckFinish counts afresh
    // each time.
    reg.addComponent<RobotArmMinigame, MiniGameInputController>("RobotArmMinigame")
        .field("allPieces", &RobotArmMinigame::allPieces)
        .field("targetPieces", &RobotArmMinigame::targetPieces)
        .field("fakeTargets", &RobotArmMinigame::fakeTargets)
        .method("CheckFinish", &RobotArmMinigame::CheckFinish);
}

} // namespace game
