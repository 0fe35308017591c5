#pragma once
// A date and time as .NET's DateTime: ticks of 100 ns since 0001-01-01
// 00:00:00 in the proleptic Gregorian calendar, plus a kind. Comparisons and
// differences use the ticks alone and ignore the kind, as .NET does. Where
// .NET would throw (bad components, results out of range), these log an error
// and fall back: bad components give minValue(), overflowing sums saturate.
// The current time comes from the engine's clock; build values from it with
// fromUnixMilliseconds.

#include "engine/util/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3155378975999999999; // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621355968000000000;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime minValue() { return DateTime(); }
    static DateTime maxValue() { return DateTime(MaxTicks); }
    static DateTime unixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    // Unix times give UTC values.
    static DateTime fromUnixSeconds(int64_t seconds);
    static DateTime fromUnixMilliseconds(int64_t milliseconds);
    static DateTime specifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month); // 0 for a bad year or month

    int64_t ticks() const { return ticks_; }
    DateTimeKind kind() const { return kind_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    DayOfWeek dayOfWeek() const { return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
    int dayOfYear() const; // 1-based
    DateTime date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan timeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // The kind is kept. Fractional units are cut to whole ticks toward zero,
    // as current .NET does.
    DateTime add(TimeSpan span) const { return addTicks(span.ticks()); }
    DateTime addTicks(int64_t ticks) const;
    DateTime addMilliseconds(double milliseconds) const;
    DateTime addSeconds(double seconds) const;
    DateTime addMinutes(double minutes) const;
    DateTime addHours(double hours) const;
    DateTime addDays(double days) const;
    // The day is clamped to the target month's length (Jan 31 + 1 month = Feb 28/29).
    DateTime addMonths(int months) const;
    DateTime addYears(int years) const;

    DateTime operator+(TimeSpan span) const { return add(span); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

    // Utc: ticks | 0x4000000000000000. Local: the instant's UTC ticks with the
    // top bit set (0x8000000000000000 | utcTicks). Unspecified: the ticks.
    int64_t toBinary() const;
    // Local data is read back in the current local zone. Bad data gives
    // nullopt (tryFromBinary) or logs and gives minValue() (fromBinary).
    static std::optional<DateTime> tryFromBinary(int64_t data);
    static DateTime fromBinary(int64_t data);

    // Whole seconds / milliseconds since 1970-01-01 UTC, rounded down. Local
    // values are converted to UTC first; Unspecified values count as UTC.
    int64_t toUnixSeconds() const;
    int64_t toUnixMilliseconds() const;

    // Unspecified counts as local here and as UTC in toLocalTime, as .NET.
    DateTime toUniversalTime() const;
    DateTime toLocalTime() const;

    // Invariant culture text, "MM/dd/yyyy HH:mm:ss".
    std::string toInvariantString() const;
    // Reads invariant text: "M/d/yyyy" with an optional time "H:mm",
    // "H:mm:ss" or "H:mm:ss.fffffff" and an optional AM/PM; also the ISO 8601
    // forms below, where a 'Z' or offset gives local time as .NET's Parse
    // does. White space around the text is allowed. Kind: Unspecified unless
    // a zone was given.
    static std::optional<DateTime> parseInvariant(std::string_view text);

    // ISO 8601 round-trip text ("o"): yyyy-MM-ddTHH:mm:ss.fffffff, then "Z"
    // for Utc, the local offset ("+02:00") for Local, nothing for Unspecified.
    std::string toRoundTripString() const;
    // Reads round-trip text and keeps the kind it states: 'Z' gives Utc, an
    // offset gives Local (converted to the local zone), none gives
    // Unspecified. The fraction may have 1 to 7 digits, and the time part
    // may be left out.
    static std::optional<DateTime> parseRoundTrip(std::string_view text);

private:
    DateTime addUnits(double value, int64_t ticksPerUnit, std::string_view what) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace engine
