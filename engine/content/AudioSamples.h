#pragma once
// Decoded sound: interleaved float frames in [-1, 1] at one sample rate.
// Shared read-only between the clip records, the mixer and its device
// thread once made.

#include <cstdint>
#include <vector>

namespace engine {

struct AudioSamples {
    // Rates a decoder accepts; outside them resampling would explode or starve.
    static constexpr int kMinSampleRate = 1000;
    static constexpr int kMaxSampleRate = 384000;

    int sampleRate = 0;
    int channels = 0; // 1 or 2
    std::vector<float> data;

    int64_t frames() const { return channels > 0 ? static_cast<int64_t>(data.size()) / channels : 0; }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

} // namespace engine
