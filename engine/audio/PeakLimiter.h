#pragma once
// The master output's soft-knee peak limiter. Each stereo frame's peak is
// mapped through a knee: a peak up to kKnee passes as it is, a louder one
// is pressed smoothly (a tanh curve) towards kCeiling, which it does not
// pass. The gain that mapping asks for takes effect at once on the frame
// that needs it (no sample passes the ceiling, no look-ahead delays the
// output) and recovers towards 1 over the release time. A mix whose peaks
// stay at or below the knee leaves the limiter untouched, sample for sample.

#include <cstdint>

namespace engine {

class PeakLimiter {
public:
    static constexpr float kKnee = 0.85f;
    static constexpr float kCeiling = 0.99f;
    static constexpr float kReleaseSeconds = 0.08f;

    explicit PeakLimiter(int rate);

    // Limits `frames` interleaved stereo frames in place.
    void process(float* stereo, int64_t frames);
    // The gain now (1: not limiting).
    float gain() const { return gain_; }
    // The level a peak of `peak` comes out at when the gain has recovered.
    static float shapedPeak(float peak);

private:
    float release_; // per frame, what remains of the gain's distance to 1
    float gain_ = 1;
    float reduction_ = 0; // 1 - gain_
};

} // namespace engine
