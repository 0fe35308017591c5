/*
 * Evaluates keyframes as cubic Hermite segments and builds a few standard curves. Evaluation
 * searches by time, so keys must be sorted: the constructor does it, addKey() keeps it, and code
 * that edits keys directly must call sortKeys().
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) { sortKeys(); }

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Keys at the same time would divide by zero, so their slope is 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

size_t AnimationCurve::addKey(Keyframe key) {
    // A key whose time is already present goes after the existing ones.
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    size_t index = static_cast<size_t>(at - keys.begin());
    keys.insert(at, key);
    return index;
}

void AnimationCurve::sortKeys() {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::evaluate(float time) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys.front().value;
    float first = keys.front().time;
    float last = keys.back().time;
    // Wrapping can land on or between the end keys, so the end checks come after it.
    if (time < first) time = wrapTime(time, first, last, preWrapMode);
    else if (time > last) time = wrapTime(time, first, last, postWrapMode);
    if (time <= first) return keys.front().value;
    if (time >= last) return keys.back().value;

    // The first key later than time. The end checks above leave time inside the curve, so a key
    // exists on both sides of it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float dt = b.time - a.time;
    if (!(dt > 0)) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    // Tangents are slopes per unit of time while u runs from 0 to 1, hence the factor dt below.
    // For easeInOut(0, 0, 1, 10) at 0.25, h01 is 0.15625 and the value 1.5625.
    float u = (time - a.time) / dt;
    float u2 = u * u;
    float u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1;
    float h10 = u3 - 2 * u2 + u;
    float h01 = -2 * u3 + 3 * u2;
    float h11 = u3 - u2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

} // namespace engine
