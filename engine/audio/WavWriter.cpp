/*
 * Builds a complete WAVE file in memory: a 44-byte header, then the samples in their interleaved
 * order. Every number goes through put(), which writes the low bytes first, whatever the machine's
 * own byte order.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

void put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

int bitsOf(WavFormat f) {
    switch (f) {
    case WavFormat::Pcm8: return 8;
    case WavFormat::Pcm16: return 16;
    case WavFormat::Pcm24: return 24;
    case WavFormat::Pcm32:
    case WavFormat::Float32: return 32;
    }
    return 16;
}

} // namespace

std::vector<uint8_t> WavWriter::encode(const AudioSamples& samples, WavFormat format) {
    const int bits = bitsOf(format);
    const int bytes = bits / 8;
    const auto channels = static_cast<uint32_t>(samples.channels);
    const auto dataSize = static_cast<uint32_t>(samples.data.size() * static_cast<size_t>(bytes));
    std::vector<uint8_t> out;
    out.reserve(44 + dataSize);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    put(out, 36 + dataSize, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(out, 16, 4);
    put(out, format == WavFormat::Float32 ? 3 : 1, 2);
    put(out, channels, 2);
    put(out, static_cast<uint32_t>(samples.sampleRate), 4);
    put(out, static_cast<uint32_t>(samples.sampleRate) * channels * static_cast<uint32_t>(bytes), 4);
    put(out, channels * static_cast<uint32_t>(bytes), 2);
    put(out, static_cast<uint32_t>(bits), 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(out, dataSize, 4);
    for (float s : samples.data) {
        if (format == WavFormat::Float32) {
            uint32_t raw;
            std::memcpy(&raw, &s, sizeof raw);
            put(out, raw, 4);
            continue;
        }
        double c = std::clamp(static_cast<double>(s), -1.0, 1.0);
        if (format == WavFormat::Pcm8) {
            // 8-bit samples are stored unsigned: -1 gives 0, 0 gives 128, and 1 would give 256, so
            // it is held at 255.
            put(out, static_cast<uint32_t>(std::lround(std::min(255.0, c * 128.0 + 128.0))), 1);
            continue;
        }
        double scale = std::ldexp(1.0, bits - 1);
        // The positive side has one step less: in 16 bits, -1 gives -32768 but 1 is held at 32767.
        auto v = static_cast<int64_t>(std::llround(std::min(scale - 1, c * scale)));
        // put() keeps just the low bytes, which for a negative value are its two's complement
        // form.
        put(out, static_cast<uint32_t>(v), bytes);
    }
    return out;
}

} // namespace engine
