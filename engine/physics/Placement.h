#pragma once
// Internal to engine/physics: where a collider's object lies in the plane.

#include "engine/math/Vector.h"

#include <cmath>

namespace engine::physics_detail {

// The world placement of a collider's object in the plane: a local point p
// lands at origin + ex * p.x + ey * p.y; z is the object's world z.
struct Placement {
    Vec2 origin, ex{1, 0}, ey{0, 1};
    float z = 0;
    Vec2 apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
    // Scale of a circle radius: the larger of the two axis scales.
    float radiusScale() const { return std::fmax(ex.length(), ey.length()); }
    bool operator==(const Placement&) const = default;
};

} // namespace engine::physics_detail
