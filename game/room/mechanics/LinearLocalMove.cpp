/*
 * Places the object at `from` at once, then waits a frame between steps, looking the handle up
 * again after each wait.
 */
#include "game/room/mechanics/LinearLocalMove.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

engine::Routine LinearLocalMove(engine::Handle<engine::GameObject> object, engine::Vec3 from, engine::Vec3 to, float seconds) {
    for (float t = 0; t < seconds; t += engine::Time::deltaTime()) {
        engine::GameObject* go = object.get();
        if (!go) co_return;
        go->transform().setLocalPosition(from + (to - from) * (t / seconds));
        co_await engine::NextFrame{};
    }
    // With zero seconds the loop is skipped, so nothing is divided by zero and the object goes
    // straight to `to`.
    if (engine::GameObject* go = object.get()) go->transform().setLocalPosition(to);
}

} // namespace game
