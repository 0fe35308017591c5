#pragma once
// Decodes a WAV or Ogg Vorbis file (told apart by their first bytes) and
// brings it to the mixer's rate. Safe on any thread; this is what the
// engine installs as the catalogue's audio decoder.

#include "engine/content/AudioSamples.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

class AudioFileDecoder {
public:
    // Null with `error` set when the data is neither format or is corrupt.
    static std::shared_ptr<const AudioSamples> decode(std::span<const uint8_t> bytes, int rate, std::string& error);
    static std::shared_ptr<const AudioSamples> decodeFile(const std::filesystem::path& file, int rate,
                                                          std::string& error);
};

} // namespace engine
