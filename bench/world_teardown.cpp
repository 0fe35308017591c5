// Tearing down a world of N root objects (each with one behaviour), and the
// update bookkeeping of a 10,000-object frame with and without churn.
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Idle : engine::Behaviour {
    int ticks = 0;
    void update() override { ++ticks; }
};

void fill(engine::World& world, int count) {
    for (int i = 0; i < count; ++i) world.createObject("Obj")->addComponent<Idle>();
}

// Teardown time per object stays flat when teardown is linear: compare the
// per_object counter of the two sizes.
void BM_TeardownRoots(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        fill(*world, count);
        world->runStarts();
        state.ResumeTiming();
        world.reset();
    }
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TeardownRoots)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The three update phases of a frame over 10,000 behaviours that do almost nothing.
void BM_UpdatePhases10k(benchmark::State& state) {
    engine::World world;
    fill(world, 10000);
    world.runStarts();
    for (auto _ : state) {
        world.runStarts();
        world.runFixedUpdate();
        world.runUpdate();
        world.runLateUpdate();
    }
}
BENCHMARK(BM_UpdatePhases10k)->Unit(benchmark::kMicrosecond);

// Same, with one object added and one removed every frame.
void BM_UpdatePhases10kChurn(benchmark::State& state) {
    engine::World world;
    fill(world, 10000);
    world.runStarts();
    for (auto _ : state) {
        engine::GameObject* extra = world.createObject("Extra");
        extra->addComponent<Idle>();
        world.runStarts();
        world.runFixedUpdate();
        world.runUpdate();
        world.runLateUpdate();
        world.destroy(extra);
        world.processDestroys(0.0);
    }
}
BENCHMARK(BM_UpdatePhases10kChurn)->Unit(benchmark::kMicrosecond);

} // namespace
