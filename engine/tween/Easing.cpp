/*
 * Maps progress from 0 to 1 onto easing curves. The public functions clamp the input and pass it
 * to eval, which works in double and holds one formula per curve. The in-out curves join two
 * half-size pieces at t = 0.5, and some curves leave the 0 to 1 range on the way unless
 * evaluateClamped is used.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;

// Four parabolas that meet at height 1, with low points at 0, 0.75, 0.9375 and 0.984375. For t =
// 0.5 the second applies: t becomes -0.04545 and the result is 0.765625.
double bounceOut(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

// Elastic wave with amplitude 1 and period p (shift p / 4).
double elasticIn(double t, double p) {
    if (t <= 0) return 0;
    // The ends are returned directly because the wave has not quite died out there: with p = 0.3
    // the formula gives about -0.0005 at t = 0.
    if (t >= 1) return 1;
    const double s = p / 4;
    t -= 1;
    return -(std::pow(2.0, 10 * t) * std::sin((t - s) * 2 * kPi / p));
}

double elasticOut(double t, double p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double s = p / 4;
    return std::pow(2.0, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}

double eval(Ease ease, double t) {
    switch (ease) {
    case Ease::EaseInQuad: return t * t;
    case Ease::EaseOutQuad: return -t * (t - 2);
    case Ease::EaseInOutQuad:
        // The second half equals 1 - 2(1 - t)², so t = 0.75 gives 0.875.
        return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::EaseInCubic: return t * t * t;
    case Ease::EaseOutCubic: return 1 + std::pow(t - 1, 3);
    case Ease::EaseInOutCubic:
        return t < 0.5 ? 4 * t * t * t : 1 + 4 * std::pow(t - 1, 3);
    case Ease::EaseInQuart: return std::pow(t, 4);
    case Ease::EaseOutQuart: return 1 - std::pow(t - 1, 4);
    case Ease::EaseInOutQuart:
        return t < 0.5 ? 8 * std::pow(t, 4) : 1 - 8 * std::pow(t - 1, 4);
    case Ease::EaseInQuint: return std::pow(t, 5);
    case Ease::EaseOutQuint: return 1 + std::pow(t - 1, 5);
    case Ease::EaseInOutQuint:
        return t < 0.5 ? 16 * std::pow(t, 5) : 1 + 16 * std::pow(t - 1, 5);
    case Ease::EaseInSine: return 1 - std::cos(t * kPi / 2);
    case Ease::EaseOutSine: return std::sin(t * kPi / 2);
    case Ease::EaseInOutSine: return -0.5 * (std::cos(kPi * t) - 1);
    // The power alone would give about 0.001 at t = 0, hence the exact 0.
    case Ease::EaseInExpo: return t <= 0 ? 0 : std::pow(2.0, 10 * (t - 1));
    case Ease::EaseOutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
    case Ease::EaseInOutExpo:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return t < 0.5 ? 0.5 * std::pow(2.0, 20 * t - 10) : 0.5 * (2 - std::pow(2.0, -20 * t + 10));
    case Ease::EaseInCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::EaseOutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::EaseInOutCirc:
        return t < 0.5 ? 0.5 * (1 - std::sqrt(1 - 4 * t * t)) : 0.5 * (std::sqrt(1 - std::pow(2 * t - 2, 2)) + 1);
    case Ease::Linear: return t;
    case Ease::Spring:
        // The sine term fades to nothing at t = 1, leaving exactly 1.
        return (std::sin(t * kPi * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) * (1 + 1.2 * (1 - t));
    case Ease::EaseInBounce: return 1 - bounceOut(1 - t);
    case Ease::EaseOutBounce: return bounceOut(t);
    case Ease::EaseInOutBounce:
        // Each half runs the bounce at double speed and half height: t = 0.25 gives (1 - 0.765625)
        // * 0.5, about 0.117.
        return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) * 0.5 : bounceOut(2 * t - 1) * 0.5 + 0.5;
    // Dips below 0 first: t = 0.5 gives about -0.088.
    case Ease::EaseInBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::EaseOutBack: {
        const double u = t - 1;
        return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::EaseInOutBack: {
        const double s = kBack * 1.525;
        double u = 2 * t;
        if (u < 1) return 0.5 * (u * u * ((s + 1) * u - s));
        u -= 2;
        return 0.5 * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::EaseInElastic: return elasticIn(t, 0.3);
    case Ease::EaseOutElastic: return elasticOut(t, 0.3);
    case Ease::EaseInOutElastic:
        return t < 0.5 ? 0.5 * elasticIn(2 * t, 0.45) : 0.5 * elasticOut(2 * t - 1, 0.45) + 0.5;
    }
    return t;
}

} // namespace

float Easing::evaluate(Ease ease, float t) {
    // The clamp is needed by the formulas as well: at t = 1.1 EaseInCirc would take the root of a
    // negative number.
    return static_cast<float>(eval(ease, std::clamp(static_cast<double>(t), 0.0, 1.0)));
}

// Cuts the overshoot of the back, elastic and spring curves, so EaseInBack at 0.5 gives 0.
float Easing::evaluateClamped(Ease ease, float t) { return std::clamp(evaluate(ease, t), 0.0f, 1.0f); }

// Negative ids and ids from Count up fall back to Linear.
Ease Easing::fromId(int id) { return id >= 0 && id < Count ? static_cast<Ease>(id) : Ease::Linear; }

} // namespace engine
