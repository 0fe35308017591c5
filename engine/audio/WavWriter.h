#pragma once
// Writes samples as RIFF WAVE bytes: PCM 8, 16, 24 or 32-bit integer, or
// 32-bit float (values are clamped to [-1, 1] for the integer forms).

#include "engine/content/AudioSamples.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class WavFormat { Pcm8, Pcm16, Pcm24, Pcm32, Float32 };

class WavWriter {
public:
    static std::vector<uint8_t> encode(const AudioSamples& samples, WavFormat format);
};

} // namespace engine
