#pragma once
// The standard easing curves, numbered as they are stored in data (the ids
// are part of saved editor data: never reorder them). Every curve maps 0 to
// 0 and 1 to 1; back, elastic and spring overshoot in between.
//
//   float f = Easing::evaluate(Ease::EaseOutBounce, elapsed / duration);
//
// Linear is the identity; Spring is
// (sin(v·π·(0.2 + 2.5·v³))·(1 − v)^2.2 + v)·(1 + 1.2·(1 − v)); the others are
// the classic polynomial, sine, exponential, circular, bounce, back
// (overshoot 1.70158) and elastic (period 0.3, 0.45 for in-out) curves.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

enum class Ease {
    EaseInQuad = 0, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    Linear, Spring,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
};

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::Ease, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic, EaseInOutCubic,
                     EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseInSine,
                     EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc,
                     EaseInOutCirc, Linear, Spring, EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseInBack,
                     EaseOutBack, EaseInOutBack, EaseInElastic, EaseOutElastic, EaseInOutElastic);

namespace engine {

class Easing {
public:
    static constexpr int Count = 32;

    // The curve at t, t clamped to [0, 1] first.
    static float evaluate(Ease ease, float t);
    // The same with the result clamped to [0, 1] (for blends that must not overshoot).
    static float evaluateClamped(Ease ease, float t);
    // start + (end - start) * evaluate(ease, t): a blend along the curve.
    static float between(Ease ease, float start, float end, float t) { return start + (end - start) * evaluate(ease, t); }
    // The curve of a stored id; ids outside 0..31 give Linear.
    static Ease fromId(int id);
};

} // namespace engine
