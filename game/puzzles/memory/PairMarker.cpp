/*
 * Moves the marker linearly between two points, one step a frame. Both directions share travel_,
 * so a new move replaces the one under way and starts from its own end point, not from where the
 * marker was stopped.
 */
#include "game/puzzles/memory/PairMarker.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

engine::Vec3 PairMarker::at(const engine::Handle<engine::GameObject>& point) {
    const engine::GameObject* o = point.get();
    return o ? o->transform().position() : engine::Vec3{};
}

void PairMarker::MoveToCenter() {
    stopRoutine(travel_);
    SetImage(true);
    travel_ = startRoutine(Travel(at(pos1), at(pos2), duration), "Travel");
}

void PairMarker::ResetPos() {
    stopRoutine(travel_);
    SetImage(false);
    travel_ = startRoutine(Travel(at(pos2), at(pos1), duration), "Travel");
}

void PairMarker::SetImage(bool shown) {
    if (engine::GameObject* o = cardImage.get()) o->setActive(shown);
}

engine::Routine PairMarker::Travel(engine::Vec3 from, engine::Vec3 to, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::deltaTime()) {
        const float f = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        transform().setPosition(from + (to - from) * f);
        co_await engine::NextFrame{};
    }
    // Sets the exact end: the loop's last step falls short of it, and with seconds at 0 the loop
    // never runs.
    transform().setPosition(to);
}

} // namespace game
