#pragma once
// Reads RIFF WAVE data: PCM 8, 16, 24 and 32-bit integer and 32-bit float,
// one or two channels, any rate. Samples come back as floats in [-1, 1]
// at the file's own rate. Safe on any thread.

#include "engine/content/AudioSamples.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {

class WavDecoder {
public:
    // False with `error` set when the data is not a WAVE file we read.
    static bool decode(std::span<const uint8_t> bytes, AudioSamples& out, std::string& error);
};

} // namespace engine
