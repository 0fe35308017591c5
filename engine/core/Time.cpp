/*
 * Serves time from a replaceable TimeState, reading real and wall time from its clock or, if none
 * is set, from the system clock.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"

namespace engine {

namespace {
TimeState g_default;
TimeState* g_state = &g_default;
SystemClock g_systemClock;
} // namespace

TimeState& Time::state() { return *g_state; }

void Time::setState(TimeState* state) { g_state = state ? state : &g_default; }

double Time::realtimeSinceStartup() {
    const Clock* c = state().clock ? state().clock : &g_systemClock;
    return c->realtime();
}

int64_t Time::utcUnixMicros() {
    const Clock* c = state().clock ? state().clock : &g_systemClock;
    return c->utcUnixMicros();
}

DateTime Time::utcNow() {
    int64_t micros = utcUnixMicros();
    // A tick is 100 ns, so 1,500,000 microseconds add 15,000,000 ticks, or 1.5 seconds.
    return DateTime(DateTime::UnixEpochTicks + micros * 10, DateTimeKind::Utc);
}

DateTime Time::now() { return utcNow().toLocalTime(); }

} // namespace engine
