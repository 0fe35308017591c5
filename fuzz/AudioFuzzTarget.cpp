// Sound files: the WAV and Ogg Vorbis decoders and the resampler behind them,
// as the clip catalogue calls them for any file it is given.
#include "engine/audio/AudioFileDecoder.h"
#include "engine/audio/AudioSystem.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    engine::AudioFileDecoder::decode(std::span<const uint8_t>(data, size), engine::AudioSystem::kSampleRate, error);
    return 0;
}
