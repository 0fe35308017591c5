/*
 * Answers offset queries from a pinned value when there is one, otherwise from localtime_r. System
 * lookups need a UTC instant, so a local time is first turned into one by repeated guessing.
 */
#include "engine/util/TimeZone.h"

#include "engine/log/Log.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <string>

namespace engine {

namespace {

constexpr int64_t UnixEpochTicks = 621355968000000000;

// Fixed offset in minutes, or UseSystem.
constexpr int64_t UseSystem = INT64_MIN;
// Mode and value share one atomic, so a reader cannot see a half-made change. Clamping keeps
// pinned values clear of UseSystem.
std::atomic<int64_t> fixedMinutes{UseSystem};

bool fixedOffset(TimeSpan& out) {
    const int64_t minutes = fixedMinutes.load();
    if (minutes == UseSystem) return false;
    out = TimeSpan(minutes * TimeSpan::TicksPerMinute);
    return true;
}

TimeSpan systemOffsetAtUtc(int64_t utcTicks) {
    // Rounds down, also before 1970: one tick before the epoch is second -1, where plain division
    // would give 0.
    const int64_t unixSeconds = (utcTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond
                                - ((utcTicks - UnixEpochTicks) % TimeSpan::TicksPerSecond < 0 ? 1 : 0);
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return TimeSpan();
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

} // namespace

TimeSpan TimeZone::offsetAtUtc(int64_t utcTicks) {
    TimeSpan fixed;
    if (fixedOffset(fixed)) return fixed;
    return systemOffsetAtUtc(utcTicks);
}

TimeSpan TimeZone::offsetAtLocal(int64_t localTicks) {
    TimeSpan fixed;
    if (fixedOffset(fixed)) return fixed;
    // The offset is the one whose UTC instant maps back to this local time;
    // two rounds settle it everywhere except inside a change.
    const TimeSpan guess = systemOffsetAtUtc(localTicks);
    // With +1 changing to +2 at 01:00 UTC, local 01:30 guesses +2, then both rounds give +1.
    const TimeSpan first = systemOffsetAtUtc(localTicks - guess.ticks());
    const TimeSpan second = systemOffsetAtUtc(localTicks - first.ticks());
    // Inside a change the rounds can disagree; the smaller offset is then taken. In the example
    // above, the skipped 02:30 gives +1, then +2, and returns +1.
    return second == first ? first : (first < second ? first : second);
}

void TimeZone::setFixedOffsetMinutes(int minutes) {
    constexpr int limit = 14 * 60; // .NET's widest offset
    if (minutes > limit || minutes < -limit) {
        Log::error("TimeZone", "offset of " + std::to_string(minutes) + " minutes is beyond +-14:00, clamping");
        minutes = minutes > 0 ? limit : -limit;
    }
    fixedMinutes.store(minutes);
}

void TimeZone::useSystem() { fixedMinutes.store(UseSystem); }

} // namespace engine
