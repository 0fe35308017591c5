// One device block (1024 frames) of 32 looping voices: mixed into output,
// pitched, and advanced without output as the silent backend does.
#include "engine/audio/VoiceMixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace engine;

// The loop counts single values, not frames, so a stereo clip gets 96,000 of them and a mono clip
// 48,000: one second either way.
std::shared_ptr<const AudioSamples> clip(int channels) {
    auto s = std::make_shared<AudioSamples>();
    s->sampleRate = 48000;
    s->channels = channels;
    for (int i = 0; i < 48000 * channels; ++i) s->data.push_back(std::sin(static_cast<float>(i) * 0.01f) * 0.1f);
    return s;
}

// The mixer lives through the whole run, so each block carries on from the voice positions the
// last one left. A null output pointer selects the silent path.
void mix32(benchmark::State& state, float pitch, bool output) {
    VoiceMixer mixer(48000);
    auto mono = clip(1);
    auto stereo = clip(2);
    // Even voices take the stereo clip and odd ones the mono clip, 16 of each.
    for (int i = 0; i < 32; ++i) mixer.start(i % 2 ? mono : stereo, i * 100.0, 0, {0.5f, pitch, true, false});
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        mixer.render(output ? out.data() : nullptr, 1024);
        benchmark::DoNotOptimize(out.data());
    }
    // Items are voice frames: 32 x 1024 = 32,768 a block.
    state.SetItemsProcessed(state.iterations() * 32 * 1024);
}

void BM_Mix32Voices(benchmark::State& state) { mix32(state, 1, true); }
void BM_Mix32PitchedVoices(benchmark::State& state) { mix32(state, 1.37f, true); }
void BM_Advance32VoicesSilently(benchmark::State& state) { mix32(state, 1, false); }

BENCHMARK(BM_Mix32Voices)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mix32PitchedVoices)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Advance32VoicesSilently)->Unit(benchmark::kMicrosecond);

} // namespace
