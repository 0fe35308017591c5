// One frame with N objects that each have an update, at 1,000, 10,000 and
// 100,000 objects. The per_object counter stays flat when the frame's cost is
// linear in the number of objects.
#include "engine/core/Behaviour.h"
#include "engine/core/FrameLoop.h"

#include <benchmark/benchmark.h>

namespace {

struct Spinner : engine::Behaviour {
    float angle = 0;
    void update() override {
        angle += 90.0f * engine::Time::deltaTime();
        if (angle > 360.0f) angle -= 360.0f;
    }
};

void BM_FrameWithUpdates(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::FakeClock clock;
    engine::FrameLoop loop(&clock, 1);
    loop.setFixedFrameStep(1.0f / 60.0f);
    for (int i = 0; i < count; ++i) loop.world().createObject("Obj")->addComponent<Spinner>();
    loop.frame(); // starts
    for (auto _ : state) loop.frame();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdates)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
