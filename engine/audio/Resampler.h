#pragma once
// Converts decoded samples to another rate through libsamplerate's
// band-limited sinc converter, which keeps a tone's frequency and leaves
// nothing above the lower rate's band (interpolating between neighbouring
// frames would fold images back into it). The length in seconds is kept
// (rounded to a frame); frames the converter does not give are silence.
// Falls back to the input when the converter fails (logged).

#include "engine/content/AudioSamples.h"

namespace engine {

class Resampler {
public:
    static AudioSamples resample(const AudioSamples& in, int rate);
};

} // namespace engine
