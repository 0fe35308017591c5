/*
 * Whether a pin is up follows from its local height alone; IsUp also refreshes the stored `up`.
 */
#include "game/puzzles/pinlock/LockPin.h"

#include "engine/core/Transform.h"

namespace game {

bool LockPin::IsUp() {
    up = transform().localPosition().y > kUpAbove;
    return up;
}

void LockPin::MoveUp(bool jump) {
    engine::Vec3 p = transform().localPosition();
    p.y = jump ? kRaisedY : kLoweredY;
    transform().setLocalPosition(p);
}

} // namespace game
