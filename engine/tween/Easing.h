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

template <> struct EnumInfo<Ease> {
    static constexpr std::array names{
        std::pair{Ease::EaseInQuad, std::string_view("EaseInQuad")},
        std::pair{Ease::EaseOutQuad, std::string_view("EaseOutQuad")},
        std::pair{Ease::EaseInOutQuad, std::string_view("EaseInOutQuad")},
        std::pair{Ease::EaseInCubic, std::string_view("EaseInCubic")},
        std::pair{Ease::EaseOutCubic, std::string_view("EaseOutCubic")},
        std::pair{Ease::EaseInOutCubic, std::string_view("EaseInOutCubic")},
        std::pair{Ease::EaseInQuart, std::string_view("EaseInQuart")},
        std::pair{Ease::EaseOutQuart, std::string_view("EaseOutQuart")},
        std::pair{Ease::EaseInOutQuart, std::string_view("EaseInOutQuart")},
        std::pair{Ease::EaseInQuint, std::string_view("EaseInQuint")},
        std::pair{Ease::EaseOutQuint, std::string_view("EaseOutQuint")},
        std::pair{Ease::EaseInOutQuint, std::string_view("EaseInOutQuint")},
        std::pair{Ease::EaseInSine, std::string_view("EaseInSine")},
        std::pair{Ease::EaseOutSine, std::string_view("EaseOutSine")},
        std::pair{Ease::EaseInOutSine, std::string_view("EaseInOutSine")},
        std::pair{Ease::EaseInExpo, std::string_view("EaseInExpo")},
        std::pair{Ease::EaseOutExpo, std::string_view("EaseOutExpo")},
        std::pair{Ease::EaseInOutExpo, std::string_view("EaseInOutExpo")},
        std::pair{Ease::EaseInCirc, std::string_view("EaseInCirc")},
        std::pair{Ease::EaseOutCirc, std::string_view("EaseOutCirc")},
        std::pair{Ease::EaseInOutCirc, std::string_view("EaseInOutCirc")},
        std::pair{Ease::Linear, std::string_view("Linear")},
        std::pair{Ease::Spring, std::string_view("Spring")},
        std::pair{Ease::EaseInBounce, std::string_view("EaseInBounce")},
        std::pair{Ease::EaseOutBounce, std::string_view("EaseOutBounce")},
        std::pair{Ease::EaseInOutBounce, std::string_view("EaseInOutBounce")},
        std::pair{Ease::EaseInBack, std::string_view("EaseInBack")},
        std::pair{Ease::EaseOutBack, std::string_view("EaseOutBack")},
        std::pair{Ease::EaseInOutBack, std::string_view("EaseInOutBack")},
        std::pair{Ease::EaseInElastic, std::string_view("EaseInElastic")},
        std::pair{Ease::EaseOutElastic, std::string_view("EaseOutElastic")},
        std::pair{Ease::EaseInOutElastic, std::string_view("EaseInOutElastic")},
    };
};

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
