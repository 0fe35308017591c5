/*
 * Reads a WAVE file from memory by walking its chunks, noting the format fields and where the
 * samples lie. The checks come after the walk, so the order of the fmt and data chunks does not
 * matter, and a repeated chunk replaces the earlier one. Only then are the samples converted to
 * floats and out written, which leaves out untouched on failure.
 */
#include "engine/audio/WavDecoder.h"

#include <cstring>

namespace engine {

namespace {

uint32_t u32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

float sampleAt(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        uint32_t raw = u32(p);
        float f;
        std::memcpy(&f, &raw, sizeof f);
        return f;
    }
    switch (bits) {
    // 8-bit WAVE samples are unsigned with silence at 128: 0 gives -1 and 255 gives about 0.992.
    case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16: return static_cast<float>(static_cast<int16_t>(u16(p))) / 32768.0f;
    case 24: {
        // The three bytes go to the top of the word so that the shift back down extends the sign:
        // FF FF FF becomes -256, then -1.
        int32_t v = static_cast<int32_t>(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8;
        return static_cast<float>(v) / 8388608.0f;
    }
    default: return static_cast<float>(static_cast<double>(static_cast<int32_t>(u32(p))) / 2147483648.0);
    }
}

} // namespace

bool WavDecoder::decode(std::span<const uint8_t> bytes, AudioSamples& out, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAVE file";
        return false;
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint8_t* chunk = bytes.data() + at;
        size_t size = u32(chunk + 4);
        size_t body = at + 8;
        size_t available = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || available < 16) {
                error = "short fmt chunk";
                return false;
            }
            format = u16(chunk + 8);
            channels = u16(chunk + 10);
            rate = u32(chunk + 12);
            bits = u16(chunk + 22);
            // The extensible form keeps the real format tag in the first two bytes of its
            // subformat, 24 bytes into the chunk body, hence the 26 available bytes.
            if (format == kExtensible && size >= 40 && available >= 26) format = u16(chunk + 32);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = std::min(size, available); // a truncated file keeps what it has
        }
        // Chunks are padded to an even length that their size leaves out: with a body at 20 and a
        // size of 5, the next chunk starts at 26.
        at = body + size + (size & 1);
    }
    if (format == 0) {
        error = "no fmt chunk";
        return false;
    }
    if (!data) {
        error = "no data chunk";
        return false;
    }
    bool isFloat = format == kFloat;
    bool supported = (format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) || (isFloat && bits == 32);
    if (!supported) {
        error = "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
        return false;
    }
    if (channels < 1 || channels > 2) {
        error = "unsupported channel count " + std::to_string(channels);
        return false;
    }
    if (rate < AudioSamples::kMinSampleRate || rate > AudioSamples::kMaxSampleRate) {
        error = "unsupported sample rate " + std::to_string(rate);
        return false;
    }
    size_t bytesPerSample = bits / 8u;
    // Only whole frames count: 10 bytes of 16-bit stereo hold two frames, so 4 samples, and the
    // last 2 bytes are dropped.
    size_t count = dataSize / (bytesPerSample * channels) * channels;
    out.sampleRate = static_cast<int>(rate);
    out.channels = channels;
    out.data.resize(count);
    for (size_t i = 0; i < count; ++i) out.data[i] = sampleAt(data + i * bytesPerSample, bits, isFloat);
    return true;
}

} // namespace engine
