/*
 * Checks the seeded generator for repeatability, for the bounds of its integer and floating-point
 * ranges, and for even spread in draws and shuffles. Apart from the time-seeded check, the seeds
 * are fixed, so the statistical tolerances pass or fail the same way on each run of the same
 * generator. Integer ranges leave out the upper bound, while float ranges may return it.
 */
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>
#include <random>
#include <vector>

namespace engine {
namespace {

TEST(Random, SameSeedSameSequence) {
    Random a(123), b(123), c(124);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint64_t x = a.nextUInt64();
        EXPECT_EQ(x, b.nextUInt64());
        differs = differs || x != c.nextUInt64();
    }
    EXPECT_TRUE(differs);
    // Two generators made back to back must still differ, so the seed can't rest only on a clock
    // too coarse to move between the calls.
    EXPECT_NE(Random::fromTime().nextUInt64(), Random::fromTime().nextUInt64());
}

TEST(Random, IntRangeStaysInBoundsAndIsEven) {
    Random r(1);
    EXPECT_EQ(r.range(5, 5), 5);
    // Reversed bounds give the first argument back instead of failing.
    EXPECT_EQ(r.range(5, 2), 5);
    std::vector<int> counts(10);
    for (int i = 0; i < 100000; ++i) {
        const int v = r.range(-3, 7);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 7);
        // Shifts -3..6 onto the slots 0..9.
        ++counts[v + 3];
    }
    for (int c : counts) EXPECT_NEAR(c, 10000, 500); // about 5 standard deviations
    for (int i = 0; i < 1000; ++i) {
        // The span here is 4294967295, which doesn't fit an int, so max - min must be worked out
        // in a wider or unsigned type.
        const int v = r.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
    bool sawMax = false, sawMin = false;
    for (int i = 0; i < 1000; ++i) {
        const int v = r.range(0, 3);
        // Both ends of the half-open range must turn up: 0 and 2 for range(0, 3).
        sawMin = sawMin || v == 0;
        sawMax = sawMax || v == 2;
    }
    EXPECT_TRUE(sawMin && sawMax);
}

TEST(Random, FloatRangesIncludeBothEnds) {
    Random r(2);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = r.value01();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        const float w = r.range(-2.0f, 3.0f);
        ASSERT_GE(w, -2.0f);
        ASSERT_LE(w, 3.0f);
        // Unlike the integer form, reversed float bounds still span the interval between them.
        const float reversed = r.range(1.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 1.0f);
        // The double draw is half-open: 1.0 itself must not appear.
        const double d = r.nextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
    EXPECT_EQ(r.range(4.0f, 4.0f), 4.0f);
}

TEST(Random, ShuffleIsAnEvenPermutation) {
    Random r(3);
    std::vector<int> items(50);
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> shuffled = items;
    r.shuffle(shuffled);
    EXPECT_NE(shuffled, items);
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    // Sorting back to 0..49 shows that no item was lost or doubled.
    EXPECT_EQ(sorted, items);

    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> three = {1, 2, 3};
        r.shuffle(three);
        ++orders[three];
    }
    EXPECT_EQ(orders.size(), 6u);
    // Three items have 3! = 6 orders, so 6000 shuffles give about 1000 each, with a standard
    // deviation near 29.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);

    std::vector<int> empty, one = {9};
    r.shuffle(empty);
    r.shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});

    Random a(5), b(5);
    std::vector<int> x = items, y = items;
    a.shuffle(x);
    b.shuffle(y);
    EXPECT_EQ(x, y);
}

TEST(Random, BytesAndStandardAdaptor) {
    Random a(9), b(9);
    // 13 is no multiple of 4 or 8, so a fill by whole words has to cut the last one.
    const auto bytes = a.bytes(13);
    EXPECT_EQ(bytes.size(), 13u);
    EXPECT_EQ(bytes, b.bytes(13));
    EXPECT_TRUE(a.bytes(0).empty());

    // This concept is what lets the standard distributions draw from Random directly.
    static_assert(std::uniform_random_bit_generator<Random>);
    std::uniform_int_distribution<int> dist(1, 6);
    const int roll = dist(a);
    EXPECT_GE(roll, 1);
    EXPECT_LE(roll, 6);
}

} // namespace
} // namespace engine
