/*
 * Elapsed time comes from the steady clock, so adjusting the system's wall clock moves
 * utcUnixMicros() but not realtime().
 */
#include "engine/core/Clock.h"

namespace engine {

double SystemClock::realtime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

int64_t SystemClock::utcUnixMicros() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace engine
