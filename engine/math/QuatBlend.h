#pragma once
// Blends and angles between rotations: the four-component dot product, the
// angle in degrees between two rotations (2 acos(min(|dot|, 1)), taken as 0
// when |dot| exceeds 0.999999) and the spherical blend from one rotation
// towards another, the shorter way round, by a fraction clamped to [0, 1].

#include "engine/math/Quaternion.h"

namespace engine {

float dot(const Quat& a, const Quat& b);
float angleBetween(const Quat& a, const Quat& b);
Quat slerp(const Quat& a, const Quat& b, float t);

} // namespace engine
