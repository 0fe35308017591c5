/*
 * Coroutines that outlive the call that starts them: names and functions are taken by value, while
 * the controller is a reference and must last until the routine ends.
 */
#include "game/puzzles/designs/PuzzleRoutines.h"

#include "engine/core/Time.h"
#include "game/puzzles/designs/OnceFinishedController.h"

#include <algorithm>

namespace game::puzzle {

engine::Routine blockFor(MiniGameInputController& controller, std::string name, float seconds) {
    controller.BlockAnimation(name);
    co_await engine::WaitSeconds{seconds};
    controller.UnblockAnimation(name);
}

engine::Routine finishAfter(OnceFinishedController& controller, float seconds) {
    co_await engine::WaitSeconds{seconds};
    controller.Finish();
}

engine::Routine blendOver(float seconds, std::function<void(float)> apply) {
    for (float elapsed = 0; elapsed <= seconds; elapsed += engine::Time::deltaTime()) {
        apply(seconds > 0 ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f);
        co_await engine::NextFrame{};
    }
    // The loop seldom lands on 1: over 0.5 s with 0.2 s frames it applies 0, 0.4 and 0.8, and this
    // call completes the blend.
    apply(1.0f);
}

} // namespace game::puzzle
