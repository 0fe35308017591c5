#pragma once
// Reads Ogg Vorbis data (libvorbisfile) from memory: one or two channels,
// any rate, as floats at the stream's own rate. Safe on any thread.

#include "engine/content/AudioSamples.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {

class OggDecoder {
public:
    // False with `error` set when the data is not an Ogg Vorbis stream.
    static bool decode(std::span<const uint8_t> bytes, AudioSamples& out, std::string& error);
};

} // namespace engine
