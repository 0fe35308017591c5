#pragma once
// Rotation as a unit quaternion. Euler angles are in degrees, applied in the
// order Z, then X, then Y (so a 2D turn is a rotation about z); angles read
// back lie in [0, 360).

#include "engine/math/Vector.h"

namespace engine {

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat identity() { return {}; }
    static Quat euler(Vec3 degrees);
    static Quat euler(float x, float y, float z) { return euler({x, y, z}); }
    static Quat angleAxis(float degrees, Vec3 axis);
    Vec3 eulerAngles() const;
    Quat operator*(const Quat& o) const;
    Vec3 operator*(Vec3 v) const; // rotates v
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;
    bool operator==(const Quat&) const = default;
};

// Wraps an angle in degrees into [0, 360).
float wrapDegrees(float degrees);

} // namespace engine
