#pragma once
// Where a hint points on a room object whose visual centre is not its
// origin: the offset is added to the object's x and y, never to z.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace game {

class InteractablePivotOffset : public engine::Behaviour {
public:
    engine::Vec2 pivotOffset{};
};

} // namespace game
