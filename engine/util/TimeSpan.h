#pragma once
// A signed duration in ticks of 100 ns, as .NET's TimeSpan. Where .NET would
// throw (NaN, overflow), these log an error and saturate instead.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan zero() { return TimeSpan(); }
    static constexpr TimeSpan minValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan maxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan fromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Parts below one tick are cut off (toward zero), as .NET Core does.
    static TimeSpan fromDays(double days);
    static TimeSpan fromHours(double hours);
    static TimeSpan fromMinutes(double minutes);
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMilliseconds(double milliseconds);

    constexpr int64_t ticks() const { return ticks_; }
    // Components carry the sign of the whole span.
    int days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    double totalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double totalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double totalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double totalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double totalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan duration() const; // absolute value
    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Scaled ticks are rounded half to even, as .NET's TimeSpan.Multiply.
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const;
    double operator/(TimeSpan other) const { return static_cast<double>(ticks_) / static_cast<double>(other.ticks_); }

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    // .NET's "c" form: [-][d.]hh:mm:ss[.fffffff], e.g. "1.02:03:04",
    // "00:00:05.5000000".
    std::string toString() const;
    // Reads "c" text and the shorter forms .NET's invariant parse takes:
    // "d", "h:m", "h:m:s", "d.h:m", "d.h:m:s", each with an optional leading
    // '-', seconds with an optional fraction of up to 7 digits, and
    // surrounding white space.
    static std::optional<TimeSpan> parse(std::string_view text);

private:
    static TimeSpan fromUnits(double value, double ticksPerUnit);

    int64_t ticks_ = 0;
};

} // namespace engine
