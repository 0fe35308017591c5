#pragma once
// The local time zone's offset from UTC. By default it follows the system
// (localtime_r and the TZ rules); tests pin a fixed offset. Thread-safe.

#include "engine/util/TimeSpan.h"

#include <cstdint>

namespace engine {

class TimeZone {
public:
    // Local time minus UTC at the instant given in UTC ticks.
    static TimeSpan offsetAtUtc(int64_t utcTicks);
    // The offset that applies to a local wall-clock time. In a skipped or
    // repeated hour at a daylight-saving change the result is one of the
    // two neighbouring offsets.
    static TimeSpan offsetAtLocal(int64_t localTicks);

    // Pins the offset (clamped to +-14:00) until useSystem().
    static void setFixedOffsetMinutes(int minutes);
    static void useSystem();
};

} // namespace engine
