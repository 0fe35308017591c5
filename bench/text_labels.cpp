// 200 labels of 40 characters at 1920 x 1080 in the software target: each
// iteration lays every label out afresh (rich text, bidi, shaping,
// wrapping in a 300 x 60 box) and draws it, or (cached) draws the kept
// layouts only. The peer, timed in the same iterations, draws the same
// labels in the bitmap placeholder font at 16 pixels; "ratio_to_bitmap" is
// text engine time over peer time.
#include "engine/render/BitmapFont.h"
#include "engine/render/Image.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"
#include "engine/util/Random.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kLabels = 200;

std::vector<std::string> labels() {
    static const char* const words[] = {"door", "key", "drawer", "lamp", "open", "the", "red", "box", "under",
                                        "desk", "code", "safe", "hint", "level", "room", "clock"};
    Random random(7);
    std::vector<std::string> out;
    for (int i = 0; i < kLabels; ++i) {
        std::string s;
        while (s.size() < 40) {
            if (!s.empty()) s += ' ';
            s += words[random.range(0, 16)];
        }
        s.resize(40);
        out.push_back(s);
    }
    return out;
}

Vec2 place(int i) { return {static_cast<float>(i % 6 * 320), static_cast<float>(i / 6 * 32 % 1040)}; }

void BM_TextLabels200(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    auto font = std::make_shared<Font>();
    font->name = "Bench";
    font->regular = FontFace::open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!font->regular) {
        state.SkipWithError("DejaVu Sans is not installed");
        return;
    }
    TextSettings settings;
    settings.font = font;
    settings.size = 16;
    settings.overflow = TextOverflow::Truncate;
    const std::vector<std::string> texts = labels();
    Image frame(1920, 1080);
    std::vector<TextLayoutResult> kept;
    for (const std::string& t : texts) kept.push_back(TextLayout::layout(t, settings, {300, 60}));
    for (int i = 0; i < kLabels; ++i) TextPainter::draw(kept[static_cast<size_t>(i)], frame, place(i)); // warm atlas

    Clock::duration engineTime{}, peerTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        frame.fill({});
        for (int i = 0; i < kLabels; ++i) {
            const size_t k = static_cast<size_t>(i);
            if (!cached) kept[k] = TextLayout::layout(texts[k], settings, {300, 60});
            TextPainter::draw(kept[k], frame, place(i));
        }
        benchmark::DoNotOptimize(frame.data());
        const auto t1 = Clock::now();
        state.PauseTiming();
        frame.fill({});
        for (int i = 0; i < kLabels; ++i) {
            const Vec2 p = place(i);
            BitmapFont::draw(frame, static_cast<int>(p.x), static_cast<int>(p.y), texts[static_cast<size_t>(i)], 2,
                             Rgba8{255, 255, 255, 255});
        }
        benchmark::DoNotOptimize(frame.data());
        const auto t2 = Clock::now();
        state.ResumeTiming();
        engineTime += t1 - t0;
        peerTime += t2 - t1;
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
    state.counters["ratio_to_bitmap"] =
        std::chrono::duration<double>(engineTime).count() / std::chrono::duration<double>(peerTime).count();
}
BENCHMARK(BM_TextLabels200)->Arg(0)->Arg(1)->ArgName("cached")->Unit(benchmark::kMillisecond);

} // namespace
