// One frame with 5,000 live tweens (local moves, fades and value tweens on
// 5,000 objects, looping so that none ends), and one with 200 skeletons.
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// Measures the cost of one engine frame under two loads: thousands of endless tweens of three
// kinds, and 200 looping skeletons. Both benchmarks build their scene in a fresh FrameLoop on a
// fake clock with a fixed 1/60 s step, so the simulated time per frame does not depend on the
// speed of the machine. Each runs one frame before the timed loop, which keeps scene building and
// first-frame work out of the figures.
void BM_FrameWith5kTweens(benchmark::State& state) {
    FakeClock clock;
    FrameLoop loop(&clock, 1);
    loop.setFixedFrameStep(1.0f / 60.0f);
    float sink = 0;
    for (int i = 0; i < 5000; ++i) {
        GameObject* go = loop.world().createObject("Obj");
        switch (i % 3) {
        case 0:
            Tweens::localMove(*go, {5, 2, 0}, 1.5f).setEase(Ease::EaseInOutCubic).setLoops(-1, LoopType::Yoyo);
            break;
        case 1:
            Tweens::fade(*go->addComponent<SpriteRenderer>(), 0, 0.8f).setEase(Ease::EaseOutBounce).setLoops(-1);
            break;
        default:
            Tweens::value(0, 1, 2, [&sink](float v) { sink += v; }, go).setEase(Ease::EaseInOutElastic).setLoops(-1);
        }
    }
    loop.frame();
    for (auto _ : state) loop.frame();
    // The value tweens add into sink through a reference; using the sum here keeps the compiler
    // from treating that work as dead.
    benchmark::DoNotOptimize(sink);
    state.counters["tweens"] = static_cast<double>(TweenManager::current().activeCount());
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_FrameWith5kTweens)->Unit(benchmark::kMicrosecond);

// A chain of three bones, root to arm to hand, with two slots. The idle clip touches rotation,
// scale, slot colour and an event, so a frame exercises each of these kinds of key. It lasts 1 s,
// which is 60 frames at the benchmark's step.
const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1}, {"name": "hand", "parent": "arm", "x": 1}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}, {"name": "hand", "bone": "hand", "attachment": "hand"}],
  "skins": {"default": {"body": {"body": {}}, "hand": {"hand": {}}}},
  "events": ["step"],
  "animations": {"idle": {"duration": 1,
    "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 40}, {"time": 1, "angle": 0}]},
              "hand": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 2}]}},
    "slots": {"hand": {"color": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 1, "color": [1, 0, 0, 0.5]}]}},
    "events": [{"time": 0.5, "name": "step"}]}}
})";

void BM_FrameWith200Skeletons(benchmark::State& state) {
    FakeClock clock;
    FrameLoop loop(&clock, 1);
    loop.setFixedFrameStep(1.0f / 60.0f);
    std::string error;
    // Parsed once and handed to all 200 components, so JSON work is no part of the measured
    // frames.
    auto data = SkeletonData::parse(Json::parse(kSkeleton), "bench", &error);
    for (int i = 0; i < 200; ++i) {
        auto* s = loop.world().createObject("Skel")->addComponent<SkeletonAnimation>();
        s->setSkeletonData(data);
        s->state()->setAnimation(0, "idle", true);
    }
    loop.frame();
    for (auto _ : state) loop.frame();
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FrameWith200Skeletons)->Unit(benchmark::kMicrosecond);

} // namespace
