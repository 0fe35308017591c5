#pragma once
// Converts decoded samples to another rate by linear interpolation between
// neighbouring frames; the length in seconds is kept (rounded to a frame).

#include "engine/content/AudioSamples.h"

namespace engine {

class Resampler {
public:
    static AudioSamples resample(const AudioSamples& in, int rate);
};

} // namespace engine
