// The master output's limiter: many loud voices at once never put a sample
// past full scale, a quiet mix passes sample for sample, a loud burst is
// pressed without being squared off and the gain recovers after it.

#include "engine/audio/PeakLimiter.h"
#include "engine/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace engine;

namespace {

constexpr int kRate = 48000;

std::shared_ptr<const AudioSamples> sine(double hz, float amplitude, int64_t frames, int channels = 1) {
    auto s = std::make_shared<AudioSamples>();
    s->sampleRate = kRate;
    s->channels = channels;
    for (int64_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s->data.push_back(amplitude *
                              static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kRate + c)));
    return s;
}

float peak(const std::vector<float>& samples) {
    float p = 0;
    for (float v : samples) p = std::max(p, std::fabs(v));
    return p;
}

// The master output and, beside it, the plain sum of the same voices.
struct Mixes {
    std::vector<float> master, sum;
};

Mixes mix(const std::vector<std::shared_ptr<const AudioSamples>>& clips, int64_t frames, int64_t block = 512) {
    VoiceMixer limited(kRate), plain(kRate);
    for (const auto& clip : clips) {
        limited.start(clip, 0, 0, {});
        plain.start(clip, 0, 0, {});
    }
    Mixes out{std::vector<float>(static_cast<size_t>(frames * 2), 7.0f), std::vector<float>(static_cast<size_t>(frames * 2), 0.0f)};
    for (int64_t at = 0; at < frames; at += block) {
        const int64_t n = std::min(block, frames - at);
        limited.renderMaster(out.master.data() + at * 2, n);
        plain.render(out.sum.data() + at * 2, n);
    }
    return out;
}

} // namespace

TEST(MasterLimiterTest, ManyLoudVoicesAtOnceNeverPassFullScale) {
    std::vector<std::shared_ptr<const AudioSamples>> clips;
    for (int i = 0; i < 24; ++i) clips.push_back(sine(110.0 * (i + 1), 0.9f, kRate / 2, 1 + i % 2));
    const Mixes m = mix(clips, kRate / 2);
    ASSERT_GT(peak(m.sum), 5.0f) << "the voices' sum clips without the limiter";
    EXPECT_LE(peak(m.master), PeakLimiter::kCeiling);
    EXPECT_LT(peak(m.master), 1.0f);
    EXPECT_GT(peak(m.master), PeakLimiter::kKnee) << "the mix stays loud";
    for (size_t i = 0; i < m.master.size(); ++i) ASSERT_TRUE(std::isfinite(m.master[i])) << i;
}

TEST(MasterLimiterTest, AQuietMixPassesSampleForSample) {
    const Mixes m = mix({sine(440, 0.4f, kRate / 4), sine(660, 0.4f, kRate / 4, 2)}, kRate / 4);
    ASSERT_GT(peak(m.sum), 0.6f);
    ASSERT_LE(peak(m.sum), PeakLimiter::kKnee);
    EXPECT_EQ(m.master, m.sum) << "nothing past the knee: the limiter leaves the mix as it is";
}

TEST(MasterLimiterTest, ALoudBurstIsPressedSmoothlyAndTheGainRecovers) {
    // 0.1 s of a sine at 1.48 (the peak the old mix reached), then a quiet one.
    auto burst = sine(220, 1.48f, kRate / 10);
    auto quiet = std::make_shared<AudioSamples>(*sine(220, 0.5f, kRate * 3 / 2));
    std::fill(quiet->data.begin(), quiet->data.begin() + kRate / 10, 0.0f);
    const Mixes m = mix({burst, quiet}, kRate * 3 / 2);
    const std::vector<float> loud(m.master.begin(), m.master.begin() + kRate / 10 * 2);
    EXPECT_LE(peak(loud), PeakLimiter::kCeiling);
    // Pressed, not cut: the burst keeps a sine's shape (its gain moves slowly
    // after the first peak), so few samples sit at the top.
    int nearTop = 0;
    for (size_t i = kRate / 50 * 2; i < loud.size(); ++i) nearTop += std::fabs(loud[i]) > 0.98f * peak(loud);
    EXPECT_LT(nearTop, static_cast<int>(loud.size()) / 4) << "a sine cut at full scale sits there half the time";
    // Half a second after the burst the gain is back: the quiet tone passes
    // within a thousandth, and a second after exactly.
    for (size_t i = kRate / 10 * 6 * 2; i < m.master.size(); ++i) ASSERT_NEAR(m.master[i], m.sum[i], 1e-3f) << i;
    for (size_t i = kRate / 10 * 11 * 2; i < m.master.size(); ++i) ASSERT_EQ(m.master[i], m.sum[i]) << i;
}

TEST(MasterLimiterTest, ThePeakCurveIsFlatBelowTheKneeAndNeverReachesTheCeiling) {
    for (float p : {0.0f, 0.3f, PeakLimiter::kKnee}) EXPECT_EQ(PeakLimiter::shapedPeak(p), p);
    float last = PeakLimiter::kKnee;
    for (float p : {0.9f, 1.0f, 1.48f, 4.0f, 100.0f}) {
        const float shaped = PeakLimiter::shapedPeak(p);
        EXPECT_GE(shaped, last) << p;
        EXPECT_LE(shaped, PeakLimiter::kCeiling) << p;
        last = shaped;
    }
}
