/*
 * Turns a part by the change in the finger's bearing, so begin must run at each press before
 * follow is used, or the kept values belong to an earlier press.
 */
#include "game/puzzles/designs/FingerTurn.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <cmath>

namespace game::puzzle {

float FingerTurn::bearing(const engine::GameObject& part, engine::Vec2 screenPos) {
    const engine::Vec3 w = screenToWorld(screenPos);
    const engine::Vec3 c = part.transform().position();
    return std::atan2(w.y - c.y, w.x - c.x) * kDegreesPerRadian - 90.0f;
}

void FingerTurn::begin(const engine::GameObject& part, engine::Vec2 screenPos) {
    touch_ = bearing(part, screenPos);
    angle_ = zAngle(part);
}

void FingerTurn::follow(engine::GameObject& part, engine::Vec2 screenPos) const {
    float a = angle_ + (bearing(part, screenPos) - touch_);
    // The bearing jumps by 360 to the left of the part: from 89 to -269 the change is -358, and
    // adding 360 gives the true 2 degrees.
    if (a < 0) a += 360.0f;
    part.transform().setRotation(engine::Quat::euler(0, 0, a));
}

} // namespace game::puzzle
