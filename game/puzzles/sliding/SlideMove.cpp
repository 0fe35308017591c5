/*
 * Moves an object as a coroutine, one step a frame, checking after each wait that the object still
 * exists.
 */
#include "game/puzzles/sliding/SlideMove.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

engine::Routine slideTo(engine::Handle<engine::GameObject> object, engine::Vec3 to, float seconds) {
    if (!object) co_return;
    const engine::Vec3 from = object->transform().position();
    for (float elapsed = 0; elapsed <= seconds;) {
        elapsed += engine::Time::deltaTime();
        // With 0.15 s and frames of 0.1 s, f is 0.67 and then 1. Zero seconds takes 1 directly and
        // avoids the division.
        const float f = seconds > 0 ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f;
        object->transform().setPosition(from + (to - from) * f);
        co_await engine::NextFrame{};
        if (!object) co_return;
    }
    object->transform().setPosition(to);
}

} // namespace game
