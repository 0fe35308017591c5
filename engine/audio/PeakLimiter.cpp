#include "engine/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

PeakLimiter::PeakLimiter(int rate)
    : release_(std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(rate, 1))))) {}

float PeakLimiter::shapedPeak(float peak) {
    if (peak <= kKnee) return peak;
    constexpr float range = kCeiling - kKnee;
    return std::min(kCeiling, kKnee + range * std::tanh((peak - kKnee) / range));
}

void PeakLimiter::process(float* stereo, int64_t frames) {
    for (int64_t i = 0; i < frames; ++i) {
        float* frame = stereo + 2 * i;
        const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        // The reduction (1 - gain) decays, so that the gain reaches 1 in
        // float steps too small to add to it.
        if (reduction_ > 0) {
            reduction_ *= release_;
            if (reduction_ < 1e-5f) reduction_ = 0;
            gain_ = 1.0f - reduction_;
        }
        if (peak * gain_ > kKnee) {
            gain_ = std::min(gain_, shapedPeak(peak) / peak);
            reduction_ = 1.0f - gain_;
        }
        if (gain_ < 1.0f) // the clamp only catches rounding at the ceiling
            for (int c = 0; c < 2; ++c) frame[c] = std::clamp(frame[c] * gain_, -kCeiling, kCeiling);
    }
}

} // namespace engine
