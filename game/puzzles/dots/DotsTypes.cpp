/*
 * Enters the moving dots' two component types in the engine's type registry, tying each data key
 * to a member. The dot exposes its five objects and its speed; the controller exposes its buttons,
 * lists and reset.
 */
#include "game/puzzles/dots/DotsTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/dots/MovingDot.h"
#include "game/puzzles/dots/MovingDotsMinigame.h"

namespace game {

void registerDotsTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<MovingDot, engine::Behaviour>("MovingDot")
        .field("pointA", &MovingDot::pointA)
        .field("pointB", &MovingDot::pointB)
        .field("startPos", &MovingDot::startPos)
        .field("finishPos", &MovingDot::finishPos)
        .field("circle", &MovingDot::circle)
        .field("speed", &MovingDot::speed);
    // The run state (`currentIndex_`, `isMoving_`, `tempButton_`) stays unregistered. `ResetGame`
    // is bound as a method, so it can also be reached by name.
    reg.addComponent<MovingDotsMinigame, MiniGameInputController>("MovingDotsMinigame")
        .field("stopButton", &MovingDotsMinigame::stopButton)
        .field("restartButton", &MovingDotsMinigame::restartButton)
        .field("circles", &MovingDotsMinigame::circles)
        .field("checkmarks", &MovingDotsMinigame::checkmarks)
        .method("ResetGame", &MovingDotsMinigame::ResetGame);
}

} // namespace game
