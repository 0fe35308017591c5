// WAV and Ogg Vorbis decoding to the mixer rate, and the data that is refused.

#include "AudioFixture.h"

#include "engine/audio/AudioFileDecoder.h"
#include "engine/audio/WavWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace engine;
using audio_test::tone;

namespace {

// Drives AudioFileDecoder with tones encoded in memory by WavWriter, Ogg loops read from the
// content folder, and damaged or altered copies of both. The helpers make the Ogg variants:
// readContent loads a file's bytes, and reshapeOgg rewrites its page headers through putU32 and
// oggCrc, so that the checksums match again and the decoder judges the changed field instead of a
// broken page. A file that cannot be opened reads as an empty vector, which is why the music test
// asserts on its size first.
std::vector<uint8_t> readContent(const std::string& name) {
    std::ifstream f(std::string(DESKBOUND_SOURCE_DIR) + "/content/audio/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Ogg's page checksum: polynomial 0x04c11db7, top bit first, starting at zero with no final
// inversion. A single byte 0x01 enters as 0x01000000, reaches the top bit after seven shifts, and
// the eighth gives 0x04c11db7.
uint32_t oggCrc(const uint8_t* data, size_t size) {
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= static_cast<uint32_t>(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

void putU32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Gives every page of an Ogg stream a new serial number, and its first page
// (the identification header) a new sample rate, with the checksums redone.
std::vector<uint8_t> reshapeOgg(std::vector<uint8_t> bytes, uint32_t serial, uint32_t rate) {
    for (size_t at = 0; at + 27 <= bytes.size();) {
        uint8_t* page = bytes.data() + at;
        size_t segments = page[26];
        size_t size = 27 + segments;
        // The segment table gives the body's length as a sum: one segment of 30 bytes makes a page
        // of 27 + 1 + 30 = 58, and the next page starts there.
        for (size_t i = 0; i < segments; ++i) size += page[27 + i];
        putU32(page + 14, serial);
        if (at == 0) putU32(page + 27 + segments + 12, rate); // after type, "vorbis", version, channels
        // The checksum counts its own field as zero, so the field is cleared after the other edits
        // and before the sum is taken.
        putU32(page + 22, 0);
        putU32(page + 22, oggCrc(page, size));
        at += size;
    }
    return bytes;
}

} // namespace

TEST(AudioDecodingTest, WavFormatsDecodeToTheMixerRate) {
    struct Case {
        WavFormat format;
        int channels;
        int rate;
        float tolerance;
    };
    // The tolerance follows the sample width: a 16-bit step is about 3e-5, under 1e-4, while
    // Float32 must come back exactly. The rows at other rates leave it 0 because their branch uses
    // a fixed 0.02.
    const Case cases[] = {
        {WavFormat::Pcm8, 1, 48000, 1 / 100.0f},   {WavFormat::Pcm16, 1, 48000, 1e-4f},
        {WavFormat::Pcm24, 2, 48000, 1e-6f},       {WavFormat::Pcm32, 2, 48000, 1e-6f},
        {WavFormat::Float32, 1, 48000, 0},         {WavFormat::Pcm16, 2, 44100, 0},
        {WavFormat::Float32, 1, 22050, 0},         {WavFormat::Pcm24, 1, 96000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bits format " << static_cast<int>(c.format) << ", " << c.channels
                                          << " ch, " << c.rate << " Hz");
        AudioSamples in = tone(c.rate, c.channels, c.rate / 10); // 100 ms
        std::string error;
        auto out = AudioFileDecoder::decode(WavWriter::encode(in, c.format), AudioSystem::kSampleRate, error);
        ASSERT_TRUE(out) << error;
        EXPECT_EQ(out->sampleRate, AudioSystem::kSampleRate);
        EXPECT_EQ(out->channels, c.channels);
        EXPECT_EQ(out->frames(), 4800); // 100 ms at the mixer rate, whatever the file's rate
        if (c.rate == AudioSystem::kSampleRate) {
            for (size_t i = 0; i < in.data.size(); ++i) ASSERT_NEAR(out->data[i], in.data[i], c.tolerance) << i;
        } else {
            // Resampled: the same sine read at the same instant.
            AudioSamples at48 = tone(AudioSystem::kSampleRate, c.channels, 4800);
            // The step of 97 is odd, so in interleaved stereo the checks alternate between left
            // and right.
            for (size_t i = 0; i < at48.data.size(); i += 97) ASSERT_NEAR(out->data[i], at48.data[i], 0.02f) << i;
        }
    }
}

TEST(AudioDecodingTest, TheMusicLoopDecodesFromOggVorbis) {
    std::vector<uint8_t> bytes = readContent("MusicLoop.ogg");
    ASSERT_FALSE(bytes.empty());
    std::string error;
    auto music = AudioFileDecoder::decode(bytes, AudioSystem::kSampleRate, error);
    ASSERT_TRUE(music) << error;
    EXPECT_EQ(music->channels, 2);
    EXPECT_EQ(music->sampleRate, AudioSystem::kSampleRate);
    EXPECT_NEAR(music->seconds(), 4.0, 0.01);
    float peak = 0;
    for (float v : music->data) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.0f);

    // Two links of one format play as one clip.
    std::vector<uint8_t> next = reshapeOgg(readContent("RoomA1Loop.ogg"), 0x5151, 48000); // its own rate
    // Appending the second stream's pages makes a chained Ogg. A decoder that stopped after the
    // first link would return about 4 s and miss the extra second asked for below.
    bytes.insert(bytes.end(), next.begin(), next.end());
    auto both = AudioFileDecoder::decode(bytes, AudioSystem::kSampleRate, error);
    ASSERT_TRUE(both) << error;
    EXPECT_GT(both->seconds(), music->seconds() + 1.0);
}

TEST(AudioDecodingTest, BadDataIsRefusedWithAReason) {
    std::vector<uint8_t> wav = WavWriter::encode(tone(48000, 1, 10), WavFormat::Pcm16);
    auto withByte = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> b = wav;
        b[at] = value;
        return b;
    };
    // The first 36 bytes hold the RIFF header (12) and the format chunk (24), so the data chunk is
    // cut off entirely.
    std::vector<uint8_t> noData(wav.begin(), wav.begin() + 36);
    // The rate sits at byte 24, low byte first: 500 is 0x01F4, hence F4, 01, 0.
    std::vector<uint8_t> wavAt500 = withByte(24, 0xF4);
    wavAt500[25] = 0x01;
    wavAt500[26] = 0;
    // The opening "OggS" is right, but 18 bytes are fewer than a page header's 27, so the refusal
    // has to come from opening the stream, not from recognising the type.
    std::vector<uint8_t> oggHeaderOnly = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4};
    const std::vector<uint8_t> music = readContent("MusicLoop.ogg");
    std::vector<uint8_t> chained = music;
    std::vector<uint8_t> halfRate = reshapeOgg(readContent("RoomA1Loop.ogg"), 0x5151, 22050);
    chained.insert(chained.end(), halfRate.begin(), halfRate.end());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    const Case cases[] = {
        {"empty", {}, "neither WAVE nor Ogg"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "neither WAVE nor Ogg"},
        {"riff, not wave", withByte(8, 'X'), "not a WAVE file"},
        {"no data chunk", noData, "no data chunk"},
        {"12-bit samples", withByte(34, 12), "unsupported sample format"},
        {"a-law", withByte(20, 6), "unsupported sample format"},
        {"six channels", withByte(22, 6), "unsupported channel count"},
        {"wav at 500 Hz", wavAt500, "unsupported sample rate"},
        {"broken ogg", oggHeaderOnly, "not an Ogg Vorbis stream"},
        {"ogg at 500 Hz", reshapeOgg(music, 0x6b293501, 500), "unsupported sample rate"},
        {"ogg links of two rates", chained, "changes format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AudioFileDecoder::decode(c.bytes, AudioSystem::kSampleRate, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
