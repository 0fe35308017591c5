// WAV and Ogg Vorbis decoding to the mixer rate, and the data that is refused.

#include "AudioFixture.h"

#include "engine/audio/AudioFileDecoder.h"
#include "engine/audio/WavWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace engine;
using audio_test::tone;

TEST(AudioDecodingTest, WavFormatsDecodeToTheMixerRate) {
    struct Case {
        WavFormat format;
        int channels;
        int rate;
        float tolerance;
    };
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
            for (size_t i = 0; i < at48.data.size(); i += 97) ASSERT_NEAR(out->data[i], at48.data[i], 0.02f) << i;
        }
    }
}

TEST(AudioDecodingTest, TheMusicLoopDecodesFromOggVorbis) {
    std::ifstream f(std::string(DESKBOUND_SOURCE_DIR) + "/content/audio/MusicLoop.ogg", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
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
}

TEST(AudioDecodingTest, BadDataIsRefusedWithAReason) {
    std::vector<uint8_t> wav = WavWriter::encode(tone(48000, 1, 10), WavFormat::Pcm16);
    auto withByte = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> b = wav;
        b[at] = value;
        return b;
    };
    std::vector<uint8_t> noData(wav.begin(), wav.begin() + 36);
    std::vector<uint8_t> oggHeaderOnly = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4};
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
        {"broken ogg", oggHeaderOnly, "not an Ogg Vorbis stream"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AudioFileDecoder::decode(c.bytes, AudioSystem::kSampleRate, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
