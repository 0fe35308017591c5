/*
 * Pins down rounding at ties, at the limits of int and on NaN, and the tolerance of the float
 * comparison. The tables hold values where simpler formulas go wrong, such as adding one half and
 * cutting.
 */
#include "engine/util/Rounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

TEST(Rounding, HalfToEven) {
    struct Case {
        double value;
        double expected;
    };
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The last value is 2^52 + 1,
    // where doubles are 1 apart; adding 0.5 to it would itself round up to the next even number.
    const std::vector<Case> cases = {
        {0.5, 0.0},   {1.5, 2.0},   {2.5, 2.0},  {3.5, 4.0},   {-0.5, -0.0}, {-1.5, -2.0}, {-2.5, -2.0},
        {2.4999, 2.0}, {2.5001, 3.0}, {-2.6, -3.0}, {7.0, 7.0}, {4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
    // NaN never compares equal, even to itself, so it can't sit in the table.
    EXPECT_TRUE(std::isnan(roundHalfEven(std::nan(""))));
    EXPECT_EQ(roundHalfEven(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
}

TEST(Rounding, ToInt) {
    struct Case {
        float value;
        int round, floor, ceil;
    };
    // Values beyond int saturate, as 1e10 does to INT_MAX, and NaN gives 0; a plain cast would be
    // undefined for both.
    const std::vector<Case> cases = {
        {2.5f, 2, 2, 3},   {3.5f, 4, 3, 4},    {-2.5f, -2, -3, -2}, {-3.5f, -4, -4, -3},
        {0.49999997f, 0, 0, 1}, // exact in float; rounding through +0.5 in float would give 1
        {1.0f, 1, 1, 1},   {-0.2f, 0, -1, 0},  {1e10f, INT_MAX, INT_MAX, INT_MAX},
        {-1e10f, INT_MIN, INT_MIN, INT_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(floorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(ceilToInt(c.value), c.ceil) << c.value;
    }
}

TEST(Rounding, Approximately) {
    const float eps = std::numeric_limits<float>::epsilon();
    EXPECT_TRUE(approximately(1.0f, 1.0f));
    EXPECT_TRUE(approximately(0.1f + 0.2f, 0.3f));
    EXPECT_TRUE(approximately(0.0f, 7.0f * eps));     // under the absolute floor
    EXPECT_FALSE(approximately(0.0f, 8.0f * eps));    // strictly less than
    EXPECT_TRUE(approximately(1e6f, 1e6f + 0.5f));    // relative tolerance is 1.0 here
    EXPECT_FALSE(approximately(1e6f, 1e6f + 2.0f));
    EXPECT_FALSE(approximately(1.0f, 1.001f));
    // Floats just under 2 in magnitude are eps apart, so these two are direct neighbours.
    EXPECT_TRUE(approximately(-2.0f, -2.0f + eps));
}

} // namespace
} // namespace engine
