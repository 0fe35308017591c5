#pragma once
// Sources of real time and wall-clock time. The engine reads time only
// through a Clock, so tests and the headless app can drive it.

#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock was made; never goes backwards.
    virtual double realtime() const = 0;
    // Wall clock as Unix time in microseconds, UTC.
    virtual int64_t utcUnixMicros() const = 0;
};

class SystemClock final : public Clock {
public:
    double realtime() const override;
    int64_t utcUnixMicros() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A clock that moves only when told to.
class FakeClock final : public Clock {
public:
    explicit FakeClock(int64_t utcUnixMicros = 1767225600000000) : utc_(utcUnixMicros) {} // 2026-01-01
    double realtime() const override { return realtime_; }
    int64_t utcUnixMicros() const override { return utc_ + static_cast<int64_t>(realtime_ * 1e6); }
    void advance(double seconds) { realtime_ += seconds; }
    void setUtcUnixMicros(int64_t micros) { utc_ = micros - static_cast<int64_t>(realtime_ * 1e6); }

private:
    double realtime_ = 0;
    int64_t utc_;
};

} // namespace engine
