// One frame with 10,000 objects that each have an update.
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

void BM_FrameWith10kUpdates(benchmark::State& state) {
    engine::FakeClock clock;
    engine::FrameLoop loop(&clock, 1);
    loop.setFixedFrameStep(1.0f / 60.0f);
    for (int i = 0; i < 10000; ++i) loop.world().createObject("Obj")->addComponent<Spinner>();
    loop.frame(); // starts
    for (auto _ : state) loop.frame();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10kUpdates)->Unit(benchmark::kMicrosecond);

} // namespace
