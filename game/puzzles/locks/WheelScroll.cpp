/*
 * Computes positions and targets for a wheel from its arguments alone, keeping no state between
 * calls.
 */
#include "game/puzzles/locks/WheelScroll.h"

#include "engine/util/Rounding.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kFlick = 0.1f;
}

int WheelScroll::nearestFace(float value, int n) {
    if (n <= 0) return 0;
    // The remainder keeps its sign: with n = 5, -1.2 rounds to -1 and becomes face 4.
    int face = static_cast<int>(engine::roundHalfEven(value)) % n;
    return face < 0 ? face + n : face;
}

float WheelScroll::wrap(float value, int n) {
    const float turn = static_cast<float>(n);
    if (value >= turn - 0.5f) value -= turn;
    if (value < -0.5f) value += turn;
    return value;
}

float WheelScroll::settleTarget(float value, float lastStep) {
    const float nearest = static_cast<float>(engine::roundHalfEven(value));
    // From 2.3 a last step of -0.2 settles on 3; from 1.8 a step of 0.2 settles on 1.
    if (value > nearest) return lastStep < -kFlick ? nearest + 1 : nearest;
    return lastStep >= kFlick ? nearest - 1 : nearest;
}

float WheelScroll::tapTarget(float value, int direction) {
    return direction >= 0 ? std::trunc(value) + 1 : value - 1;
}

float WheelScroll::blend(float from, float to, float elapsed, float duration) {
    const float f = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    return from + (to - from) * f;
}

} // namespace game
