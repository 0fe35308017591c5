/*
 * Checks a signed time span counted in ticks, ten million to the second: how it is built, split
 * into components, scaled, printed and parsed. Building from fractional units cuts toward zero,
 * whereas scaling rounds half to even. Results that don't fit saturate at the smallest or largest
 * span and are logged, but unreadable text only yields an empty optional.
 */
#include "engine/util/TimeSpan.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace engine {
namespace {

TEST(TimeSpan, ConstructionAndComponents) {
    const TimeSpan t(1, 2, 3, 4, 5);
    // 1 day, 2 h, 3 min and 4.005 s are 93784.005 s, times 10,000,000 ticks.
    EXPECT_EQ(t.ticks(), 937840050000);
    EXPECT_EQ(t.days(), 1);
    EXPECT_EQ(t.hours(), 2);
    EXPECT_EQ(t.minutes(), 3);
    EXPECT_EQ(t.seconds(), 4);
    EXPECT_EQ(t.milliseconds(), 5);
    // The total takes in the day, hence 26 hours, whereas hours() gives only the 2 left after
    // whole days.
    EXPECT_DOUBLE_EQ(t.totalHours(), 26.0 + 3.0 / 60 + 4.0 / 3600 + 0.005 / 3600);

    const TimeSpan n(-1, -2, -3, -4, -5); // components carry the sign
    EXPECT_EQ(n.days(), -1);
    EXPECT_EQ(n.hours(), -2);
    EXPECT_EQ(n.minutes(), -3);
    EXPECT_EQ(n.seconds(), -4);
    EXPECT_EQ(n.milliseconds(), -5);
    EXPECT_EQ(n, -t);
    EXPECT_EQ(n.duration(), t);

    EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan::fromMinutes(90));
    // Components carry over: 25 hours become 1 day and 1 hour.
    EXPECT_EQ(TimeSpan(25, 0, 0).days(), 1);
    EXPECT_DOUBLE_EQ(TimeSpan::fromSeconds(90).totalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::fromDays(0.5).totalHours(), 12.0);
    EXPECT_DOUBLE_EQ(TimeSpan::fromMilliseconds(2500).totalSeconds(), 2.5);
}

TEST(TimeSpan, FractionsBelowATickAreCutTowardZero) {
    EXPECT_EQ(TimeSpan::fromSeconds(1.5e-7).ticks(), 1);
    // This is -1.5 ticks; rounding down instead of toward zero would give -2.
    EXPECT_EQ(TimeSpan::fromMilliseconds(-0.00015).ticks(), -1);
    EXPECT_EQ(TimeSpan::fromSeconds(0.1).ticks(), 1'000'000);
    EXPECT_EQ(TimeSpan::fromMilliseconds(1.23456789).ticks(), 12345);
}

TEST(TimeSpan, ArithmeticAndScaling) {
    EXPECT_EQ(TimeSpan::fromSeconds(1) + TimeSpan::fromSeconds(2), TimeSpan::fromSeconds(3));
    EXPECT_EQ(TimeSpan::fromSeconds(1) - TimeSpan::fromSeconds(2), TimeSpan::fromSeconds(-1));
    EXPECT_EQ(TimeSpan(5) * 0.5, TimeSpan(2)); // 2.5 ticks round half to even
    // 3.5 ticks round to 4, where cutting would leave 3.
    EXPECT_EQ(TimeSpan(7) * 0.5, TimeSpan(4));
    EXPECT_EQ(TimeSpan::fromMinutes(3) / 2.0, TimeSpan::fromSeconds(90));
    // Dividing by a span gives a plain ratio, dividing by a number gives a span.
    EXPECT_DOUBLE_EQ(TimeSpan::fromMinutes(3) / TimeSpan::fromMinutes(2), 1.5);
    EXPECT_LT(TimeSpan(-1), TimeSpan::zero());
}

TEST(TimeSpan, BadValuesAreLoggedAndSaturate) {
    // Has to exist before the first bad value, so that the count at the end sees every entry.
    LogCapture log;
    EXPECT_EQ(TimeSpan::fromSeconds(std::nan("")), TimeSpan::zero());
    EXPECT_EQ(TimeSpan::fromDays(1e300), TimeSpan::maxValue());
    EXPECT_EQ(TimeSpan::fromDays(-1e300), TimeSpan::minValue());
    EXPECT_EQ(TimeSpan::maxValue() + TimeSpan(1), TimeSpan::maxValue());
    EXPECT_EQ(TimeSpan::minValue() - TimeSpan(1), TimeSpan::minValue());
    // The smallest span has no positive counterpart, as its magnitude is one tick past the
    // largest, so negation saturates.
    EXPECT_EQ(-TimeSpan::minValue(), TimeSpan::maxValue());
    EXPECT_EQ(TimeSpan(2147483647, 23, 59, 59, 999), TimeSpan::maxValue());
    // One entry for each of the seven expressions above.
    EXPECT_EQ(log.entries().size(), 7u);
}

TEST(TimeSpan, ConstantText) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Days appear only when not zero, and the fraction is either absent or seven digits long.
    // Minus 12 days plus 1 ms prints as -11.23:59:59.9990000, with one sign for the whole.
    const std::vector<Case> cases = {
        {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
        {TimeSpan::fromSeconds(5.5), "00:00:05.5000000"},
        {TimeSpan::zero(), "00:00:00"},
        {-TimeSpan::fromMinutes(90), "-01:30:00"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan(-12, 0, 0, 0, 1), "-11.23:59:59.9990000"},
        {TimeSpan::maxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::minValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.toString(), c.text);
        // The smallest span must survive too, though its digits without the sign exceed the
        // largest span.
        EXPECT_EQ(TimeSpan::parse(c.text), c.span) << c.text;
    }
}

TEST(TimeSpan, ParseShortFormsAndRejectBadText) {
    struct Case {
        const char* text;
        std::optional<TimeSpan> expected;
    };
    // A lone number means days, and two parts mean hours and minutes. The sign covers all parts,
    // so -3.4:05 is minus (3 days, 4 h, 5 min). Parts don't carry over in text: 24 hours or 60
    // minutes are refused, as are an eighth fraction digit and a bare trailing separator.
    const std::vector<Case> cases = {
        {"5", TimeSpan(5, 0, 0, 0)},
        {"1:2", TimeSpan(1, 2, 0)},
        {" 12:30:45.5 ", TimeSpan(0, 12, 30, 45, 500)},
        {"-3.4:05", -TimeSpan(3, 4, 5, 0)},
        {"00:00:00.1234567", TimeSpan(1234567)},
        {"24:00:00", std::nullopt},
        {"1:60", std::nullopt},
        {"00:00:60", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"00:00:00.12345678", std::nullopt},
        {"00:00:00.", std::nullopt},
        {"1:", std::nullopt},
        {"--1", std::nullopt},
        {"", std::nullopt},
        {"10675200", std::nullopt}, // more days than fit
    };
    for (const auto& c : cases) EXPECT_EQ(TimeSpan::parse(c.text), c.expected) << '"' << c.text << '"';
}

} // namespace
} // namespace engine
