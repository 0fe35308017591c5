#include "engine/audio/Resampler.h"

#include <cmath>

namespace engine {

AudioSamples Resampler::resample(const AudioSamples& in, int rate) {
    if (in.sampleRate == rate || in.sampleRate <= 0 || rate <= 0) return in;
    AudioSamples out;
    out.sampleRate = rate;
    out.channels = in.channels;
    int64_t inFrames = in.frames();
    auto outFrames = static_cast<int64_t>(std::llround(static_cast<double>(inFrames) * rate / in.sampleRate));
    out.data.resize(static_cast<size_t>(outFrames * in.channels));
    double step = static_cast<double>(in.sampleRate) / rate;
    for (int64_t i = 0; i < outFrames; ++i) {
        double at = static_cast<double>(i) * step;
        auto a = static_cast<int64_t>(at);
        int64_t b = std::min(a + 1, inFrames - 1);
        auto frac = static_cast<float>(at - static_cast<double>(a));
        for (int c = 0; c < in.channels; ++c) {
            float x = in.data[static_cast<size_t>(a * in.channels + c)];
            float y = in.data[static_cast<size_t>(b * in.channels + c)];
            out.data[static_cast<size_t>(i * in.channels + c)] = x + (y - x) * frac;
        }
    }
    return out;
}

} // namespace engine
