/*
 * Compares dates built from components, ticks, stored integers and text with known results, and
 * checks what happens outside the supported range. The local zone is shared state: the fixture
 * sets it to +02:00 before each test and releases it afterwards, and two tests switch it partway
 * through, so the order of their steps matters. Constructors and adding methods log bad input and
 * return a substitute value, while the try and parse methods return an empty optional. Equality
 * ignores the kind, so kind() is checked separately where it matters.
 */
#include "engine/util/DateTime.h"

#include "engine/log/Log.h"
#include "engine/util/TimeZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Pins the local zone for one test.
class DateTimeTest : public ::testing::Test {
protected:
    // Local values below count on this offset of +120 minutes; with the machine's own zone, the
    // expected UTC results would change from one machine to another.
    void SetUp() override { TimeZone::setFixedOffsetMinutes(120); }
    // Runs after a failed ASSERT as well, so a zone set inside a test does not carry over to the
    // next one.
    void TearDown() override { TimeZone::useSystem(); }
};

TEST_F(DateTimeTest, TicksOfKnownDates) {
    struct Case {
        DateTime date;
        int64_t ticks;
    };
    // A tick is 100 ns, counted from the first day of year 1. For the 2024 case, 13:45:30.250 is
    // 49,530.25 seconds, which adds 495,302,500,000 ticks to midnight. 1 March 1900 follows 28
    // February directly, since 1900 is not a leap year.
    const std::vector<Case> cases = {
        {DateTime(1, 1, 1), 0},
        {DateTime(1970, 1, 1), 621355968000000000},
        {DateTime(2000, 1, 1), 630822816000000000},
        {DateTime(1900, 3, 1), 599317056000000000},
        {DateTime(2024, 2, 29, 13, 45, 30, 250), 638448111302500000},
        {DateTime(9999, 12, 31, 23, 59, 59, 999), 3155378975999990000},
    };
    for (const auto& c : cases) EXPECT_EQ(c.date.ticks(), c.ticks);
    EXPECT_EQ(DateTime::unixEpoch().ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::unixEpoch().kind(), DateTimeKind::Utc);
}

TEST_F(DateTimeTest, Components) {
    const DateTime t(2024, 2, 29, 13, 45, 30, 250, DateTimeKind::Utc);
    EXPECT_EQ(t.year(), 2024);
    EXPECT_EQ(t.month(), 2);
    EXPECT_EQ(t.day(), 29);
    EXPECT_EQ(t.hour(), 13);
    EXPECT_EQ(t.minute(), 45);
    EXPECT_EQ(t.second(), 30);
    EXPECT_EQ(t.millisecond(), 250);
    EXPECT_EQ(t.dayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(t.dayOfYear(), 60);
    EXPECT_EQ(t.kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.date(), DateTime(2024, 2, 29));
    EXPECT_EQ(t.date().kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.timeOfDay(), TimeSpan(0, 13, 45, 30, 250));

    EXPECT_EQ(DateTime(2000, 1, 1).dayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(DateTime(2023, 12, 31).dayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(DateTime(2023, 12, 31).dayOfYear(), 365);
    EXPECT_EQ(DateTime(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(DateTime(1, 1, 1).dayOfWeek(), DayOfWeek::Monday);
}

TEST_F(DateTimeTest, ComponentsRoundTripAcrossTheCalendar) {
    // Day 3652058 is the last day of year 9999. The step of 373 days is longer than a year, so
    // month and day keep shifting between samples. The last sample is day 3652043, so the final
    // day is checked on its own below.
    for (int64_t day = 0; day <= 3652058; day += 373) {
        const DateTime d(day * TimeSpan::TicksPerDay);
        ASSERT_EQ(DateTime(d.year(), d.month(), d.day()).ticks(), d.ticks()) << "day " << day;
        ASSERT_GE(d.day(), 1);
        ASSERT_LE(d.day(), DateTime::daysInMonth(d.year(), d.month()));
    }
    const DateTime last(DateTime::MaxTicks);
    EXPECT_EQ(last.year(), 9999);
    EXPECT_EQ(last.month(), 12);
    EXPECT_EQ(last.day(), 31);
}

TEST_F(DateTimeTest, CalendarRules) {
    EXPECT_TRUE(DateTime::isLeapYear(2000));
    EXPECT_FALSE(DateTime::isLeapYear(1900));
    EXPECT_TRUE(DateTime::isLeapYear(2024));
    EXPECT_FALSE(DateTime::isLeapYear(2023));
    EXPECT_EQ(DateTime::daysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::daysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::daysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::daysInMonth(2023, 13), 0);
}

TEST_F(DateTimeTest, InvalidComponentsAreLoggedAndGiveTheMinimum) {
    // Declared before the dates so that their log entries are captured. The six bad values are
    // each logged once and become tick 0: hour 24 and millisecond 1000 are not carried into the
    // next unit.
    LogCapture log;
    EXPECT_EQ(DateTime(2023, 2, 29).ticks(), 0);
    EXPECT_EQ(DateTime(2023, 13, 1).ticks(), 0);
    EXPECT_EQ(DateTime(0, 1, 1).ticks(), 0);
    EXPECT_EQ(DateTime(2023, 1, 1, 24, 0, 0).ticks(), 0);
    EXPECT_EQ(DateTime(2023, 1, 1, 0, 0, 0, 1000).ticks(), 0);
    EXPECT_EQ(DateTime(int64_t(-1)).ticks(), 0);
    EXPECT_EQ(log.count("DateTime"), 6u);
}

TEST_F(DateTimeTest, AddingKeepsTheKindAndClampsMonths) {
    const DateTime jan31(2024, 1, 31, 10, 0, 0, DateTimeKind::Utc);
    // The day is cut to the length of the target month: 31 January becomes 29 February 2024, 30
    // November 2023 or 28 February 2025. The time of day stays at 10:00.
    EXPECT_EQ(jan31.addMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(jan31.addMonths(1).kind(), DateTimeKind::Utc);
    EXPECT_EQ(jan31.addMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(jan31.addMonths(13), DateTime(2025, 2, 28, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).addYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).addYears(-4), DateTime(2020, 2, 29));
    EXPECT_EQ(jan31.addDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
    EXPECT_EQ(jan31.addHours(-10.25), DateTime(2024, 1, 30, 23, 45, 0));
    EXPECT_EQ(jan31.addMinutes(90), DateTime(2024, 1, 31, 11, 30, 0));
    EXPECT_EQ(jan31.addSeconds(1.5e-7).ticks() - jan31.ticks(), 1); // cut to whole ticks
    EXPECT_EQ(jan31.addSeconds(-0.5).ticks() - jan31.ticks(), -5'000'000);
    EXPECT_EQ(jan31.addMilliseconds(0.25).ticks() - jan31.ticks(), 2500);
    EXPECT_EQ(jan31 + TimeSpan::fromHours(14), DateTime(2024, 2, 1));
    EXPECT_EQ(jan31 - TimeSpan::fromHours(10), DateTime(2024, 1, 31));
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan(29, 0, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 1) - DateTime(2024, 3, 1), TimeSpan(-29, 0, 0, 0));
}

TEST_F(DateTimeTest, AddingPastTheRangeIsLoggedAndClamps) {
    LogCapture log;
    EXPECT_EQ(DateTime::maxValue().addTicks(1), DateTime::maxValue());
    EXPECT_EQ(DateTime::minValue().addSeconds(-1), DateTime::minValue());
    EXPECT_EQ(DateTime(9999, 12, 1).addMonths(1), DateTime::maxValue());
    EXPECT_EQ(DateTime(1, 1, 1).addYears(-1), DateTime::minValue());
    // 1e12 days are 8.64e23 ticks, far more than int64_t can hold, so the range must be judged
    // before the amount becomes an integer.
    EXPECT_EQ(DateTime(2000, 1, 1).addDays(1e12), DateTime::maxValue());
    // NaN has no direction to clamp to: the date stays as it was, but the call is still logged and
    // makes up the sixth entry.
    EXPECT_EQ(DateTime(2000, 1, 1).addDays(std::nan("")), DateTime(2000, 1, 1));
    EXPECT_EQ(log.entries().size(), 6u);
}

TEST_F(DateTimeTest, ComparisonsIgnoreTheKind) {
    const DateTime utc(2000, 1, 1, DateTimeKind::Utc);
    const DateTime local(2000, 1, 1, DateTimeKind::Local);
    // Both hold the same ticks. A Utc and a Local value can thus compare equal at +02:00 although
    // they are different instants.
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, utc.addTicks(1));
    EXPECT_GT(utc, DateTime(1999, 12, 31));
}

TEST_F(DateTimeTest, BinaryFormForEachKind) {
    const DateTime unspecified(2000, 1, 1);
    EXPECT_EQ(unspecified.toBinary(), 630822816000000000);

    const DateTime utc(2000, 1, 1, DateTimeKind::Utc);
    // The top two bits carry the kind and the lower 62 the ticks. For Utc, bit 62 is set:
    // 4611686018427387904 + 630822816000000000 gives this number.
    EXPECT_EQ(utc.toBinary(), 5242508834427387904);

    // Local at +02:00: the stored ticks are the UTC instant, two hours earlier.
    const DateTime local(2000, 1, 1, 2, 0, 0, DateTimeKind::Local);
    // Local sets bit 63, which makes the signed value negative, so the expected bits are built as
    // unsigned and then cast.
    EXPECT_EQ(local.toBinary(), static_cast<int64_t>(0x8000000000000000ull | 630822816000000000ull));
    EXPECT_EQ(local.toBinary(), -8592549220854775808);

    for (const DateTime& d : {unspecified, utc, local}) {
        const DateTime back = DateTime::fromBinary(d.toBinary());
        EXPECT_EQ(back.ticks(), d.ticks());
        EXPECT_EQ(back.kind(), d.kind());
    }

    // Read back on a machine at -05:00: the same instant in that zone.
    const int64_t stored = local.toBinary();
    // The stored value was taken at +02:00, before this switch; its ticks mean 2000-01-01 00:00
    // UTC, which is 19:00 on the day before at -05:00.
    TimeZone::setFixedOffsetMinutes(-300);
    const DateTime elsewhere = DateTime::fromBinary(stored);
    EXPECT_EQ(elsewhere, DateTime(1999, 12, 31, 19, 0, 0));
    EXPECT_EQ(elsewhere.kind(), DateTimeKind::Local);
}

TEST_F(DateTimeTest, BinaryFormOfLocalTimesNearTheLimits) {
    // At +02:00, 00:30 on the first day is before the minimum in UTC: it is
    // stored at the top of the tick range and still reads back.
    const DateTime early(1, 1, 1, 0, 30, 0, DateTimeKind::Local);
    const int64_t data = early.toBinary();
    // The mask removes the two kind bits. 00:30 less two hours is -90 minutes, which wraps round
    // to 2^62 minus 54,000,000,000 ticks; fromBinary has to turn this back into a time before the
    // minimum and then add the offset.
    EXPECT_EQ(static_cast<uint64_t>(data) & 0x3FFFFFFFFFFFFFFFull,
              0x4000000000000000ull - 90ull * TimeSpan::TicksPerMinute);
    EXPECT_EQ(DateTime::fromBinary(data), early);

    const DateTime late(DateTime::MaxTicks, DateTimeKind::Local);
    EXPECT_EQ(DateTime::fromBinary(late.toBinary()), late);
}

TEST_F(DateTimeTest, BadBinaryDataIsRejected) {
    const int64_t beyondMax = DateTime::MaxTicks + 1;
    EXPECT_FALSE(DateTime::tryFromBinary(beyondMax).has_value());
    EXPECT_FALSE(DateTime::tryFromBinary(static_cast<int64_t>(0x4000000000000000ull | uint64_t(beyondMax))).has_value());
    LogCapture log;
    // fromBinary reports what tryFromBinary refuses, as a logged error and the minimum value.
    EXPECT_EQ(DateTime::fromBinary(beyondMax), DateTime::minValue());
    EXPECT_TRUE(log.contains(LogLevel::Error, "bad binary date"));
}

TEST_F(DateTimeTest, UnixTime) {
    EXPECT_EQ(DateTime::fromUnixSeconds(0), DateTime::unixEpoch());
    EXPECT_EQ(DateTime::fromUnixSeconds(0).kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::fromUnixMilliseconds(1700000000123), DateTime(2023, 11, 14, 22, 13, 20, 123));
    EXPECT_EQ(DateTime(2000, 1, 1, DateTimeKind::Utc).toUnixSeconds(), 946684800);
    EXPECT_EQ(DateTime(2000, 1, 1).toUnixMilliseconds(), 946684800000); // Unspecified counts as UTC
    // Rounded down before 1970.
    const DateTime justBefore = DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc);
    // Half a second before 1970 is -0.5, which becomes -1; plain integer division would cut it to
    // 0.
    EXPECT_EQ(justBefore.toUnixSeconds(), -1);
    EXPECT_EQ(justBefore.toUnixMilliseconds(), -500);
    EXPECT_EQ(DateTime::fromUnixMilliseconds(-500), justBefore);
    // Local values convert to UTC first (+02:00 here).
    EXPECT_EQ(DateTime(1970, 1, 1, 2, 0, 0, DateTimeKind::Local).toUnixSeconds(), 0);

    // Starts capturing here, so the count of two covers just the two calls below. INT64_MAX
    // seconds times 10,000,000 ticks does not fit int64_t; the result clamps toward the sign of
    // the input.
    LogCapture log;
    EXPECT_EQ(DateTime::fromUnixSeconds(INT64_MAX), DateTime::maxValue());
    EXPECT_EQ(DateTime::fromUnixMilliseconds(INT64_MIN), DateTime::minValue());
    EXPECT_EQ(log.entries().size(), 2u);
}

TEST_F(DateTimeTest, UniversalAndLocalTime) {
    const DateTime local(2024, 6, 1, 12, 0, 0, DateTimeKind::Local);
    const DateTime utc = local.toUniversalTime();
    EXPECT_EQ(utc, DateTime(2024, 6, 1, 10, 0, 0));
    EXPECT_EQ(utc.kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.toLocalTime(), local);
    EXPECT_EQ(utc.toLocalTime().kind(), DateTimeKind::Local);
    EXPECT_EQ(utc.toUniversalTime(), utc);
    EXPECT_EQ(local.toLocalTime(), local);
    // Unspecified is taken as local by toUniversalTime and as UTC by toLocalTime.
    const DateTime plain(2024, 6, 1, 12, 0, 0);
    EXPECT_EQ(plain.toUniversalTime(), DateTime(2024, 6, 1, 10, 0, 0));
    EXPECT_EQ(plain.toLocalTime(), DateTime(2024, 6, 1, 14, 0, 0));
    // Results are kept inside the range.
    EXPECT_EQ(DateTime::maxValue().toLocalTime(), DateTime::maxValue());
}

TEST_F(DateTimeTest, InvariantText) {
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9).toInvariantString(), "03/05/2024 07:08:09");
    EXPECT_EQ(DateTime(1, 1, 1).toInvariantString(), "01/01/0001 00:00:00");

    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // Month comes first, so 13/01/2024 fails rather than being read as 13 January. One-digit
    // parts, outer spaces and a missing time or missing seconds are accepted, but a two-digit year
    // is not. With AM or PM the hour is on a 12-hour clock: 12 AM is hour 0, and 13 PM is refused.
    const std::vector<Case> cases = {
        {"03/05/2024 07:08:09", DateTime(2024, 3, 5, 7, 8, 9)},
        {" 3/5/2024 ", DateTime(2024, 3, 5)},
        {"3/5/2024 7:08", DateTime(2024, 3, 5, 7, 8, 0)},
        {"3/5/2024 7:08 PM", DateTime(2024, 3, 5, 19, 8, 0)},
        {"3/5/2024 12:00:00 AM", DateTime(2024, 3, 5)},
        {"03/05/2024 07:08:09.25", DateTime(2024, 3, 5, 7, 8, 9, 250)},
        {"12/31/9999 23:59:59", DateTime(9999, 12, 31, 23, 59, 59)},
        {"2024-03-05T07:08:09", DateTime(2024, 3, 5, 7, 8, 9)},
        {"2024-03-05", DateTime(2024, 3, 5)},
        {"13/01/2024", std::nullopt},
        {"02/30/2024", std::nullopt},
        {"2024/03/05", std::nullopt},
        {"03/05/24", std::nullopt},
        {"03/05/2024 25:00", std::nullopt},
        {"03/05/2024 07:60", std::nullopt},
        {"03/05/2024 07:08:09 XM", std::nullopt},
        {"3/5/2024 13:00 PM", std::nullopt},
        {"03/05/2024x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = DateTime::parseInvariant(c.text);
        EXPECT_EQ(got, c.expected) << '"' << c.text << '"';
        if (got) {
            EXPECT_EQ(got->kind(), DateTimeKind::Unspecified) << c.text;
        }
    }

    // A zone in ISO text gives local time, as .NET's Parse does (+02:00 here).
    const auto zoned = DateTime::parseInvariant("2024-03-05T07:08:09Z");
    ASSERT_TRUE(zoned.has_value());
    EXPECT_EQ(*zoned, DateTime(2024, 3, 5, 9, 8, 9));
    EXPECT_EQ(zoned->kind(), DateTimeKind::Local);

    const DateTime t(2024, 11, 30, 23, 1, 2);
    // Works because this date has whole seconds: the invariant text has no place for a fraction.
    EXPECT_EQ(DateTime::parseInvariant(t.toInvariantString()), t);
}

TEST_F(DateTimeTest, RoundTripText) {
    // The added ticks are 0.1234567 s, finer than the constructor's milliseconds, so each of the
    // seven printed digits is tested.
    const DateTime utc = DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Utc).addTicks(1234567);
    EXPECT_EQ(utc.toRoundTripString(), "2024-03-05T07:08:09.1234567Z");
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9).toRoundTripString(), "2024-03-05T07:08:09.0000000");
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Local).toRoundTripString(), "2024-03-05T07:08:09.0000000+02:00");
    TimeZone::setFixedOffsetMinutes(-330);
    EXPECT_EQ(DateTime(2024, 3, 5, DateTimeKind::Local).toRoundTripString(), "2024-03-05T00:00:00.0000000-05:30");
    // Set before the Local date in the list is built, printed and read back, so the three steps
    // share one offset.
    TimeZone::setFixedOffsetMinutes(60);

    for (const DateTime& d : {utc, DateTime(2024, 3, 5, 7, 8, 9), DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Local)}) {
        const auto back = DateTime::parseRoundTrip(d.toRoundTripString());
        ASSERT_TRUE(back.has_value()) << d.toRoundTripString();
        EXPECT_EQ(back->ticks(), d.ticks());
        EXPECT_EQ(back->kind(), d.kind());
    }

    // An offset from another zone is converted to the local one (+01:00 now).
    const auto converted = DateTime::parseRoundTrip("2024-03-05T07:08:09.5+03:00");
    ASSERT_TRUE(converted.has_value());
    // 07:08:09.5 at +03:00 is 04:08:09.5 UTC, hence 05:08:09.5 at +01:00.
    EXPECT_EQ(*converted, DateTime(2024, 3, 5, 5, 8, 9, 500));
    EXPECT_EQ(converted->kind(), DateTimeKind::Local);

    // This form is strict: it refuses an eighth fraction digit, parts without leading zeros, a
    // blank in place of the T, text after the zone and an impossible date such as 30 February.
    const std::vector<const char*> bad = {
        "2024-03-05T07:08:09.12345678Z", "2024-3-5", "2024-03-05T7:08:09", "2024-02-30T00:00:00",
        "2024-03-05T07:08:09+3:00",      "2024-03-05 07:08:09", "2024-03-05T07:08:09Zx", "",
    };
    for (const char* b : bad) EXPECT_FALSE(DateTime::parseRoundTrip(b).has_value()) << b;
}

} // namespace
} // namespace engine
