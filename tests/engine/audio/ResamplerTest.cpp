// Resampling a sine to the mixer rate: the tone keeps its frequency and
// level, and what lies outside it (images of an upsampled tone, a tone
// folded down from above the new band) stays far below it.

#include "engine/audio/Resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace engine;

namespace {

constexpr int kOut = 48000;

AudioSamples sine(int rate, double hz, int channels) {
    AudioSamples s;
    s.sampleRate = rate;
    s.channels = channels;
    for (int i = 0; i < rate / 5; ++i) // 200 ms
        for (int c = 0; c < channels; ++c)
            s.data.push_back(0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate)));
    return s;
}

// Power in [from, to] Hz of 100 ms of channel 0 from the middle, Hann-windowed,
// by a plain DFT at 10 Hz bins.
double bandPower(const AudioSamples& s, double from, double to) {
    const size_t n = static_cast<size_t>(s.sampleRate / 10), start = static_cast<size_t>(s.frames()) / 2 - n / 2;
    double total = 0;
    const auto first = static_cast<size_t>(std::ceil(from * static_cast<double>(n) / s.sampleRate));
    const auto last = std::min(n / 2, static_cast<size_t>(to * static_cast<double>(n) / s.sampleRate));
    for (size_t k = first; k <= last; ++k) {
        double re = 0, im = 0;
        for (size_t i = 0; i < n; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1));
            const double x = w * s.data[(start + i) * static_cast<size_t>(s.channels)];
            const double a = 2 * std::numbers::pi * static_cast<double>(k * i) / static_cast<double>(n);
            re += x * std::cos(a);
            im -= x * std::sin(a);
        }
        total += re * re + im * im;
    }
    return total;
}

double db(double ratio) { return 10 * std::log10(std::max(ratio, 1e-30)); }

} // namespace

TEST(ResamplerTest, ASineKeepsItsFrequencyWithNothingElseAboveTheBound) {
    struct Case {
        int rate;
        double hz;
        int channels;
    };
    const Case cases[] = {
        {44100, 1000, 1}, {44100, 15000, 2}, // the shipped clips' rate, a low and a high tone
        {22050, 5000, 1},                    // images at 17 kHz and above with interpolation
        {96000, 5000, 2},                    // downsampled
        {32000, 12000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hz << " Hz at " << c.rate << " Hz, " << c.channels << " ch");
        const AudioSamples out = Resampler::resample(sine(c.rate, c.hz, c.channels), kOut);
        ASSERT_EQ(out.sampleRate, kOut);
        ASSERT_EQ(out.channels, c.channels);
        ASSERT_EQ(out.frames(), kOut / 5) << "the length in seconds is kept";
        const double all = bandPower(out, 0, kOut / 2.0);
        const double tone = bandPower(out, c.hz - 40, c.hz + 40);
        EXPECT_GT(db(tone / all), -0.01) << "the energy stays at the tone's frequency";
        EXPECT_LT(db((all - tone) / all), -60.0) << "images and aliases stay 60 dB below the tone";
        // The level is kept: as the same sine made at the mixer rate.
        const double expected = bandPower(sine(kOut, c.hz, 1), c.hz - 40, c.hz + 40);
        EXPECT_NEAR(db(tone / expected), 0.0, 0.1);
    }
}

TEST(ResamplerTest, ATonePastTheNewBandIsRemovedNotFolded) {
    // 30 kHz at 96 kHz lies above the 24 kHz band of the mixer rate: a
    // converter without a low-pass folds it to 18 kHz.
    const AudioSamples out = Resampler::resample(sine(96000, 30000, 1), kOut);
    const double folded = bandPower(out, 17000, 19000);
    const double full = bandPower(sine(kOut, 18000, 1), 17000, 19000);
    EXPECT_LT(db(folded / full), -60.0);
}

TEST(ResamplerTest, EqualRatesAndEmptyClipsPassThrough) {
    const AudioSamples same = sine(kOut, 440, 2);
    EXPECT_EQ(Resampler::resample(same, kOut).data, same.data);
    AudioSamples empty;
    empty.sampleRate = 22050;
    empty.channels = 1;
    const AudioSamples out = Resampler::resample(empty, kOut);
    EXPECT_EQ(out.sampleRate, kOut);
    EXPECT_TRUE(out.data.empty());
}
