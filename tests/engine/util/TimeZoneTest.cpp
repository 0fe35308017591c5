/*
 * Checks the offsets TimeZone reports for UTC and local ticks, both from the system rules and from
 * a fixed override. The TZ variable and the override are shared by the whole process, so the
 * fixture resets both around each test.
 */
#include "engine/util/TimeZone.h"

#include "engine/log/Log.h"
#include "engine/util/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

// Runs a test under a POSIX TZ rule (no zone database needed) and restores
// the previous setting afterwards.
class SystemTimeZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copies the text, because a later setenv may invalidate the pointer from getenv.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        TimeZone::useSystem();
    }
    void TearDown() override {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        // Makes the C library reread TZ; without it the test's rule could stay in force.
        tzset();
        // Drops a fixed offset that a test left set.
        TimeZone::useSystem();
    }
    static void useRule(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }

private:
    // Empty when TZ was not set, which differs from being set to an empty string.
    std::optional<std::string> saved_;
};

TEST_F(SystemTimeZoneTest, FollowsTheSystemRules) {
    // POSIX counts offsets west of UTC as positive, so EST5 is -5 hours. Summer time runs from the
    // second Sunday of March to the first Sunday of November.
    useRule("EST5EDT,M3.2.0,M11.1.0");
    const int64_t winter = DateTime(2024, 1, 15, 12, 0, 0).ticks();
    const int64_t summer = DateTime(2024, 7, 15, 12, 0, 0).ticks();
    EXPECT_EQ(TimeZone::offsetAtUtc(winter), TimeSpan(-5, 0, 0));
    EXPECT_EQ(TimeZone::offsetAtUtc(summer), TimeSpan(-4, 0, 0));
    EXPECT_EQ(TimeZone::offsetAtLocal(winter), TimeSpan(-5, 0, 0));
    EXPECT_EQ(TimeZone::offsetAtLocal(summer), TimeSpan(-4, 0, 0));

    // Summer time starts at 02:00 local on 2024-03-10 (07:00 UTC).
    EXPECT_EQ(TimeZone::offsetAtUtc(DateTime(2024, 3, 10, 6, 59, 59).ticks()), TimeSpan(-5, 0, 0));
    EXPECT_EQ(TimeZone::offsetAtUtc(DateTime(2024, 3, 10, 7, 0, 0).ticks()), TimeSpan(-4, 0, 0));
    // Clocks jump from 02:00 to 03:00, so 03:30 is already summer time.
    EXPECT_EQ(TimeZone::offsetAtLocal(DateTime(2024, 3, 10, 3, 30, 0).ticks()), TimeSpan(-4, 0, 0));

    const DateTime local(2024, 7, 15, 8, 0, 0, DateTimeKind::Local);
    // 08:00 at -4 hours is 12:00 UTC.
    EXPECT_EQ(local.toUniversalTime(), DateTime(2024, 7, 15, 12, 0, 0));
    EXPECT_EQ(DateTime::fromBinary(local.toBinary()), local);

    useRule("UTC0");
    EXPECT_EQ(TimeZone::offsetAtUtc(summer), TimeSpan::zero());
}

TEST_F(SystemTimeZoneTest, FixedOffsetOverridesTheSystemUntilReset) {
    useRule("UTC0");
    TimeZone::setFixedOffsetMinutes(-90);
    EXPECT_EQ(TimeZone::offsetAtUtc(0), TimeSpan(-1, -30, 0));
    // A fixed offset ignores the instant, so both ends of the tick range give the same answer.
    EXPECT_EQ(TimeZone::offsetAtLocal(DateTime::MaxTicks), TimeSpan(-1, -30, 0));
    TimeZone::useSystem();
    EXPECT_EQ(TimeZone::offsetAtUtc(0), TimeSpan::zero());

    LogCapture log;
    TimeZone::setFixedOffsetMinutes(15 * 60);
    // 15 hours lie past the limit, so the offset is held at 14 and an error is logged.
    EXPECT_EQ(TimeZone::offsetAtUtc(0), TimeSpan(14, 0, 0));
    EXPECT_TRUE(log.contains(LogLevel::Error, "TimeZone"));
}

} // namespace
} // namespace engine
