#pragma once
// A half-line in world space: an origin and a direction (not necessarily unit
// length).

#include "engine/math/Vector.h"

namespace engine {

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};

    Vec3 pointAt(float t) const { return origin + direction * t; }
    bool operator==(const Ray&) const = default;
};

} // namespace engine
