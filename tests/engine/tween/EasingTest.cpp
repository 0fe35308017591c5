/*
 * Checks the easing curves against a table of expected values, then their handling of out-of-range
 * input. Each table row ties a stored id to a curve and to its value at five points. The second
 * test covers clamping, unknown ids, lookup by name and blending between two numbers.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;

// Expected values from the classic (t, b, c, d) forms of the curves (and the
// given spring formula) at t = 0.1, 0.25, 0.5, 0.75 and 0.9; the first
// column is the id stored in data.
TEST(EasingTest, EachCurveMatchesItsFormulaAndKeepsItsId) {
    struct Case {
        int id;
        Ease ease;
        std::array<float, 5> values;
    };
    // The sample points, in the same order as the five values in each row below.
    const std::array<float, 5> at{0.1f, 0.25f, 0.5f, 0.75f, 0.9f};
    // Values can be checked by hand: EaseOutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. An In curve
    // mirrors its Out curve, so EaseInBounce at 0.25 is 1 minus EaseOutBounce at 0.75, or 1 -
    // 0.972656 = 0.027344. The spring, back and elastic rows leave the range 0 to 1 on purpose.
    const Case cases[] = {
        {0, Ease::EaseInQuad, {0.010000f, 0.062500f, 0.250000f, 0.562500f, 0.810000f}},
        {1, Ease::EaseOutQuad, {0.190000f, 0.437500f, 0.750000f, 0.937500f, 0.990000f}},
        {2, Ease::EaseInOutQuad, {0.020000f, 0.125000f, 0.500000f, 0.875000f, 0.980000f}},
        {3, Ease::EaseInCubic, {0.001000f, 0.015625f, 0.125000f, 0.421875f, 0.729000f}},
        {4, Ease::EaseOutCubic, {0.271000f, 0.578125f, 0.875000f, 0.984375f, 0.999000f}},
        {5, Ease::EaseInOutCubic, {0.004000f, 0.062500f, 0.500000f, 0.937500f, 0.996000f}},
        {6, Ease::EaseInQuart, {0.000100f, 0.003906f, 0.062500f, 0.316406f, 0.656100f}},
        {7, Ease::EaseOutQuart, {0.343900f, 0.683594f, 0.937500f, 0.996094f, 0.999900f}},
        {8, Ease::EaseInOutQuart, {0.000800f, 0.031250f, 0.500000f, 0.968750f, 0.999200f}},
        {9, Ease::EaseInQuint, {0.000010f, 0.000977f, 0.031250f, 0.237305f, 0.590490f}},
        {10, Ease::EaseOutQuint, {0.409510f, 0.762695f, 0.968750f, 0.999023f, 0.999990f}},
        {11, Ease::EaseInOutQuint, {0.000160f, 0.015625f, 0.500000f, 0.984375f, 0.999840f}},
        {12, Ease::EaseInSine, {0.012312f, 0.076120f, 0.292893f, 0.617317f, 0.843566f}},
        {13, Ease::EaseOutSine, {0.156434f, 0.382683f, 0.707107f, 0.923880f, 0.987688f}},
        {14, Ease::EaseInOutSine, {0.024472f, 0.146447f, 0.500000f, 0.853553f, 0.975528f}},
        {15, Ease::EaseInExpo, {0.001953f, 0.005524f, 0.031250f, 0.176777f, 0.500000f}},
        {16, Ease::EaseOutExpo, {0.500000f, 0.823223f, 0.968750f, 0.994476f, 0.998047f}},
        {17, Ease::EaseInOutExpo, {0.001953f, 0.015625f, 0.500000f, 0.984375f, 0.998047f}},
        {18, Ease::EaseInCirc, {0.005013f, 0.031754f, 0.133975f, 0.338562f, 0.564110f}},
        {19, Ease::EaseOutCirc, {0.435890f, 0.661438f, 0.866025f, 0.968246f, 0.994987f}},
        {20, Ease::EaseInOutCirc, {0.010102f, 0.066987f, 0.500000f, 0.933013f, 0.989898f}},
        {21, Ease::Linear, {0.100000f, 0.250000f, 0.500000f, 0.750000f, 0.900000f}},
        {22, Ease::Spring, {0.312877f, 0.663337f, 1.051016f, 0.986345f, 1.004218f}},
        {23, Ease::EaseInBounce, {0.011875f, 0.027344f, 0.234375f, 0.527344f, 0.924375f}},
        {24, Ease::EaseOutBounce, {0.075625f, 0.472656f, 0.765625f, 0.972656f, 0.988125f}},
        {25, Ease::EaseInOutBounce, {0.030000f, 0.117188f, 0.500000f, 0.882812f, 0.970000f}},
        {26, Ease::EaseInBack, {-0.014314f, -0.064137f, -0.087698f, 0.182590f, 0.591172f}},
        {27, Ease::EaseOutBack, {0.408828f, 0.817410f, 1.087697f, 1.064137f, 1.014314f}},
        {28, Ease::EaseInOutBack, {-0.037519f, -0.099682f, 0.500000f, 1.099682f, 1.037519f}},
        {29, Ease::EaseInElastic, {0.001953f, -0.005524f, -0.015625f, 0.088388f, -0.250000f}},
        {30, Ease::EaseOutElastic, {1.250000f, 0.911612f, 1.015625f, 1.005524f, 0.998047f}},
        {31, Ease::EaseInOutElastic, {0.000339f, 0.011969f, 0.500000f, 0.988031f, 0.999661f}},
    };
    // Fails when a curve is added without a row here.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(Easing::Count));
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.ease));
        // Ids are stored in data, so a curve that changed its id would alter content that already
        // uses it.
        EXPECT_EQ(Easing::fromId(c.id), c.ease);
        // Every curve starts at 0 and ends at 1, even those that overshoot in between, so an
        // animation begins and finishes exactly on its end values.
        EXPECT_NEAR(Easing::evaluate(c.ease, 0), 0, 1e-6);
        EXPECT_NEAR(Easing::evaluate(c.ease, 1), 1, 1e-6);
        // The tolerance is wider here because the table is rounded to six decimals and the curves
        // are computed in float.
        for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(Easing::evaluate(c.ease, at[i]), c.values[i], 2e-5) << "t = " << at[i];
    }
}

TEST(EasingTest, InputAndClampedOutputStayInRange) {
    EXPECT_EQ(Easing::evaluate(Ease::EaseInQuad, -1), 0) << "t below 0 reads as 0";
    EXPECT_EQ(Easing::evaluate(Ease::EaseInQuad, 3), 1) << "t above 1 reads as 1";
    EXPECT_LT(Easing::evaluate(Ease::EaseInBack, 0.25f), 0) << "back overshoots";
    // The plain value at 0.25 is about -0.064, which clamps to 0. EaseOutBack at 0.5 is about
    // 1.088, which clamps to 1.
    EXPECT_EQ(Easing::evaluateClamped(Ease::EaseInBack, 0.25f), 0);
    EXPECT_EQ(Easing::evaluateClamped(Ease::EaseOutBack, 0.5f), 1);
    // Valid ids run from 0 to 31. The ones just outside on either side fall back to Linear.
    EXPECT_EQ(Easing::fromId(-1), Ease::Linear);
    EXPECT_EQ(Easing::fromId(32), Ease::Linear);
    EXPECT_EQ(parseEnum<Ease>("EaseInBounce"), Ease::EaseInBounce);
    // 10 + (20 - 10) * 0.25 = 12.5, since EaseInQuad at 0.5 is 0.25.
    EXPECT_FLOAT_EQ(Easing::between(Ease::EaseInQuad, 10, 20, 0.5f), 12.5f);
    // between() does not clamp: the result is about 20.88, past the end value of 20.
    EXPECT_FLOAT_EQ(Easing::between(Ease::EaseOutBack, 10, 20, 0.5f), 10 + 10 * 1.087697f);
}
