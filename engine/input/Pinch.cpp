/*
 * Recovers where both fingers stood at the start of the frame by undoing their deltas, then
 * compares that with where they are now.
 */
#include "engine/input/Pinch.h"

namespace engine {

Pinch Pinch::from(const Touchscreen& touches) {
    const Touch* fingers[2] = {nullptr, nullptr};
    int found = 0;
    for (int i = 0; i < touches.touchCount() && found < 2; ++i) {
        const Touch& t = touches.touch(i);
        if (!t.ended()) fingers[found++] = &t;
    }
    Pinch p;
    if (found < 2) return p;
    const Touch& a = *fingers[0];
    const Touch& b = *fingers[1];
    p.active = true;
    p.distance = Vec2::distance(a.position, b.position);
    p.midpoint = (a.position + b.position) * 0.5f;
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) return p;
    Vec2 a0 = a.position - a.delta;
    Vec2 b0 = b.position - b.delta;
    float before = Vec2::distance(a0, b0);
    p.distanceDelta = p.distance - before;
    p.midpointDelta = p.midpoint - (a0 + b0) * 0.5f;
    // Fingers 100 pixels apart now and 80 before give a scale of 1.25; a start distance of 0 gives
    // 1 instead of a division by zero.
    p.scale = before > 0 ? p.distance / before : 1;
    return p;
}

} // namespace engine
