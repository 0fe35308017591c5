/*
 * Describes the laser ring's components and the place pairs of its solution to the type registry,
 * including a check that can be reached by name.
 */
#include "game/puzzles/laserring/LaserRingTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/laserring/LaserBallsMinigame.h"

namespace game {

void registerLaserRingTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // Registered as a record because LaserConnection is a plain struct, not a Behaviour; it is the
    // element type of solutionConnections below.
    reg.addRecord<LaserConnection>("LaserConnection")
        .field("placeA", &LaserConnection::placeA)
        .field("placeB", &LaserConnection::placeB);
    reg.addComponent<LaserBall, engine::Behaviour>("LaserBall");
    // The base named here is MiniGameInputController, although the class derives from it by way of
    // OnceFinishedController.
    reg.addComponent<LaserBallsMinigame, MiniGameInputController>("LaserBallsMinigame")
        .field("mask", &LaserBallsMinigame::mask)
        .field("placeCheckRadius", &LaserBallsMinigame::placeCheckRadius)
        .field("allKuglice", &LaserBallsMinigame::allKuglice)
        .field("allLineRenderers", &LaserBallsMinigame::allLineRenderers)
        .field("allPlaces", &LaserBallsMinigame::allPlaces)
        .field("solutionPlaces", &LaserBallsMinigame::solutionPlaces)
        .field("solutionConnections", &LaserBallsMinigame::solutionConnections)
        .method("CheckSolution", &LaserBallsMinigame::CheckSolution);
}

} // namespace game
