/*
 * Measures and blends unit-quaternion rotations, both starting from the dot product, whose sign is
 * dropped because q and -q are the same rotation.
 */
#include "engine/math/QuatBlend.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kRad2Deg = 180.0f / 3.14159265358979323846f;
}

float dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float angleBetween(const Quat& a, const Quat& b) {
    const float d = std::fabs(dot(a, b));
    if (d > 0.999999f) return 0.0f;
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Quat slerp(const Quat& a, const Quat& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quat b = to;
    float d = dot(a, b);
    if (d < 0) { // the shorter way round
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near d = 1 the sine below nears 0 and the weights would end as 0 / 0.
    if (d > 0.9995f) // nearly the same: a straight blend
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    // For t = 0.5 and rotations 90 degrees apart, theta is 45 degrees and both weights are about
    // 0.541.
    const float wa = std::sin((1 - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

} // namespace engine
