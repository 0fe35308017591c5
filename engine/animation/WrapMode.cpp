/*
 * Folds a time into a range by repeating, mirroring or clamping it.
 */
#include "engine/animation/WrapMode.h"

#include <algorithm>
#include <cmath>

namespace engine {

float wrapTime(float t, float start, float end, WrapMode mode) {
    float length = end - start;
    // Also catches a reversed range or NaN length, which fmod and clamp couldn't handle.
    if (!(length > 0)) return start;
    float local = t - start;
    switch (mode) {
    case WrapMode::Loop: {
        float r = std::fmod(local, length);
        if (r < 0) r += length;
        return start + r;
    }
    case WrapMode::PingPong: {
        float r = std::fmod(local, 2 * length);
        if (r < 0) r += 2 * length;
        // From 1 to 3, time 3.5 gives r = 2.5 and mirrors to 2.5.
        return start + (r <= length ? r : 2 * length - r);
    }
    case WrapMode::Clamp:
    case WrapMode::Once:
    case WrapMode::ClampForever:
        break;
    }
    return std::clamp(t, start, end);
}

} // namespace engine
