/*
 * Checks curve evaluation against values worked out by hand: Hermite segments between keys,
 * wrapping before the first key and after the last, and the small cases of no key, one key and
 * stepped keys. The last test sends a curve through JSON and back, then feeds it bad data. Tests
 * build their own curves and share only the hermite helper.
 */
#include "engine/EngineTypes.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/JsonRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

// One row of a table; the name is printed when the row fails.
struct CurveCase {
    const char* name;
    float time;
    float expected;
};

// Hermite basis evaluated by hand for a 0..1 segment from 0 to 1 with the
// given slopes.
float hermite(float u, float m0, float m1) {
    return (u * u * u - 2 * u * u + u) * m0 + (-2 * u * u * u + 3 * u * u) + (u * u * u - u * u) * m1;
}

} // namespace

TEST(AnimationCurve, HermiteSegmentsFollowTheirTangents) {
    // A key reads time, value, in tangent, out tangent. This one leaves 0 at slope 4 and reaches 1
    // at slope -4, so at 0.5 it is 0.5 + 0.5 + 0.5 = 1.5.
    AnimationCurve overshoot({{0, 0, 0, 4}, {1, 1, -4, 0}});
    AnimationCurve two({{0, 0, 0, 0}, {1, 10, 0, 0}, {3, 0, 0, 0}});
    const CurveCase cases[] = {
        {"start", 0.0f, 0.0f},
        {"quarter", 0.25f, hermite(0.25f, 4, -4)},
        {"half", 0.5f, hermite(0.5f, 4, -4)},
        {"end", 1.0f, 1.0f},
    };
    for (const CurveCase& c : cases) EXPECT_NEAR(overshoot.evaluate(c.time), c.expected, 1e-5f) << c.name;
    // Arriving from above pushes past the end value: the curve is not clamped.
    EXPECT_NEAR(overshoot.evaluate(0.8f), 1.536f, 1e-5f);

    EXPECT_NEAR(two.evaluate(1.0f), 10.0f, 1e-5f);
    EXPECT_NEAR(two.evaluate(2.0f), 5.0f, 1e-5f); // flat tangents: symmetric midpoint
    EXPECT_NEAR(AnimationCurve::linear(0, 2, 4, 10).evaluate(1), 4.0f, 1e-5f);
    EXPECT_NEAR(AnimationCurve::easeInOut(0, 0, 1, 1).evaluate(0.25f), 0.15625f, 1e-5f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    // The range is 2 long. Loop takes 3.5 back to 1.5, value 0.5; PingPong turns at 3 and reads
    // 2.5, value 1.5. At 5.5 it has turned twice and reads 1.5 again, value 0.5.
    AnimationCurve c = AnimationCurve::linear(1, 0, 3, 2); // value = t - 1 on [1, 3]
    const struct {
        WrapMode pre, post;
        float time, expected;
    } cases[] = {
        {WrapMode::Clamp, WrapMode::Clamp, -5, 0},
        {WrapMode::Clamp, WrapMode::Clamp, 9, 2},
        {WrapMode::Loop, WrapMode::Loop, 3.5f, 0.5f},
        {WrapMode::Loop, WrapMode::Loop, 0.5f, 1.5f},
        {WrapMode::PingPong, WrapMode::PingPong, 3.5f, 1.5f},
        {WrapMode::PingPong, WrapMode::PingPong, 5.5f, 0.5f},
        {WrapMode::PingPong, WrapMode::PingPong, 0.5f, 0.5f},
        {WrapMode::ClampForever, WrapMode::Once, 4, 2},
    };
    for (const auto& k : cases) {
        c.preWrapMode = k.pre;
        c.postWrapMode = k.post;
        EXPECT_NEAR(c.evaluate(k.time), k.expected, 1e-5f) << enumName(k.post) << " at " << k.time;
    }
}

TEST(AnimationCurve, DegenerateCurvesAndSteps) {
    EXPECT_EQ(AnimationCurve().evaluate(3), 0.0f);
    EXPECT_EQ(AnimationCurve({{2, 7, 0, 0}}).evaluate(-1), 7.0f);
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite out tangent holds the left value right up to the next key.
    AnimationCurve step({{0, 0, 0, inf}, {1, 1, 0, 0}});
    EXPECT_EQ(step.evaluate(0.99f), 0.0f);
    EXPECT_EQ(step.evaluate(1.0f), 1.0f);

    // Keys go in by time, whatever the order of the calls, and addKey returns the index where the
    // key landed: 1, between 0 and 2.
    AnimationCurve c;
    c.addKey({2, 2, 0, 0});
    c.addKey({0, 0, 0, 0});
    EXPECT_EQ(c.addKey({1, 1, 0, 0}), 1u);
    EXPECT_EQ(c.firstTime(), 0.0f);
    EXPECT_EQ(c.lastTime(), 2.0f);
}

TEST(AnimationCurve, ReadFromDataAsARecord) {
    registerEngineTypes();
    AnimationCurve c;
    ASSERT_TRUE(fromJsonOverwrite(R"({"keys": [{"time": 1, "value": 5},
                                               {"time": 0, "value": 1, "outTangent": 0}],
                                      "postWrapMode": "Loop"})",
                                  c));
    ASSERT_EQ(c.keys.size(), 2u);
    EXPECT_EQ(c.keys[0].time, 0.0f); // sorted on read
    EXPECT_EQ(c.postWrapMode, WrapMode::Loop);
    // With keys on [0, 1] and Loop after them, 1.5 reads the same as 0.5.
    EXPECT_NEAR(c.evaluate(1.5f), c.evaluate(0.5f), 1e-5f);

    AnimationCurve round;
    ASSERT_TRUE(fromJsonOverwrite(toJson(c), round));
    EXPECT_EQ(round.keys, c.keys);

    // Bad data is reported and leaves a usable curve.
    AnimationCurve bad = AnimationCurve::linear(0, 0, 1, 1);
    EXPECT_FALSE(fromJsonOverwrite(R"({"keys": [{"time": "soon"}], "postWrapMode": "Sideways"})", bad));
    EXPECT_FALSE(std::isnan(bad.evaluate(0.5f)));
}
