/*
 * Turns encoded audio bytes into shared samples at the rate the caller asks for. The first four
 * bytes pick the decoder, whatever the file is called, and reading from disk is only a step in
 * front of the same path.
 */
#include "engine/audio/AudioFileDecoder.h"

#include "engine/audio/OggDecoder.h"
#include "engine/audio/Resampler.h"
#include "engine/audio/WavDecoder.h"
#include "engine/files/FileIO.h"

#include <cstring>
#include <vector>

namespace engine {

std::shared_ptr<const AudioSamples> AudioFileDecoder::decode(std::span<const uint8_t> bytes, int rate,
                                                             std::string& error) {
    AudioSamples samples;
    bool ok = false;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) ok = WavDecoder::decode(bytes, samples, error);
    else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) ok = OggDecoder::decode(bytes, samples, error);
    else error = "neither WAVE nor Ogg data";
    // Resampling runs only on a successful decode, so a half-filled buffer never leaves here.
    if (!ok) return nullptr;
    return std::make_shared<const AudioSamples>(Resampler::resample(samples, rate));
}

std::shared_ptr<const AudioSamples> AudioFileDecoder::decodeFile(const std::filesystem::path& file, int rate,
                                                                 std::string& error) {
    std::optional<std::string> bytes = readFile(file);
    if (!bytes) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    // The span borrows the string's memory, which lives until decode returns.
    return decode(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), rate, error);
}

} // namespace engine
