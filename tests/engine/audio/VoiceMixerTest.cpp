// Mixed output: voices sum into stereo, mono reaches both sides, gain
// changes ramp over a block, and starts and ends fall on their sample.

#include "engine/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

std::shared_ptr<const AudioSamples> constant(int channels, int64_t frames, float left, float right = 0) {
    auto s = std::make_shared<AudioSamples>();
    s->sampleRate = 48000;
    s->channels = channels;
    for (int64_t i = 0; i < frames; ++i) {
        s->data.push_back(left);
        if (channels == 2) s->data.push_back(right);
    }
    return s;
}

} // namespace

TEST(VoiceMixerTest, VoicesSumAndStartAndEndOnTheirSample) {
    VoiceMixer mixer(48000);
    mixer.start(constant(1, 3, 0.25f), 0, 2, {});              // mono, waits 2 frames, lasts 3
    mixer.start(constant(2, 10, 0.5f, -0.5f), 0, 0, {0.5f});  // stereo at half gain
    std::vector<float> out(2 * 8, 0.0f);
    mixer.render(out.data(), 8);
    // Mono lands on both sides, in frames 2..4 only.
    const float left[] = {0.25f, 0.25f, 0.5f, 0.5f, 0.5f, 0.25f, 0.25f, 0.25f};
    const float right[] = {-0.25f, -0.25f, 0, 0, 0, -0.25f, -0.25f, -0.25f};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(out[2 * i], left[i]) << i;
        EXPECT_FLOAT_EQ(out[2 * i + 1], right[i]) << i;
    }
}

TEST(VoiceMixerTest, AGainChangeRampsAcrossTheNextBlock) {
    VoiceMixer mixer(48000);
    uint32_t id = mixer.start(constant(1, 100, 1.0f), 0, 0, {1.0f, 1, true});
    mixer.change(id, {0.0f, 1, true});
    std::vector<float> out(2 * 4, 0.0f);
    mixer.render(out.data(), 4);
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[2], 0.5f);
    EXPECT_FLOAT_EQ(out[4], 0.25f);
    EXPECT_FLOAT_EQ(out[6], 0.0f);
    std::fill(out.begin(), out.end(), 1.0f);
    mixer.render(out.data(), 4);
    EXPECT_FLOAT_EQ(out[0], 1.0f); // silent voice adds nothing
    ASSERT_TRUE(mixer.state(id));
    EXPECT_EQ(mixer.state(id)->framesMixed, 8);
}
