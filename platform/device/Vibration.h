#pragma once
// The phone's vibrator: a one-shot pulse, a wait/on waveform played once
// (no repeat), and the device's standard vibration.

#include <cstdint>
#include <vector>

namespace platform {

class Vibration {
public:
    virtual ~Vibration() = default;

    virtual void vibrate(int milliseconds) = 0;
    // Alternating wait and on times in milliseconds, starting with a wait.
    virtual void vibratePattern(const std::vector<std::int64_t>& waitOnMilliseconds) = 0;
    virtual void vibrateStandard() = 0;
};

} // namespace platform
