// Tearing down a world of N root objects (each with one behaviour), and the
// update bookkeeping of a 10,000-object frame with and without churn.
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Idle : engine::Behaviour {
    int ticks = 0;
    void update() override { ++ticks; }
};

void fill(engine::World& world, int count) {
    for (int i = 0; i < count; ++i) world.createObject("Obj")->addComponent<Idle>();
}

// Teardown time per object stays flat when teardown is linear: compare the
// per_object counter of the three sizes.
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
BENCHMARK(BM_TeardownRoots)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Destroying every other root in shuffled order in one frame: the end-of-frame
// pass compacts each list once, so per_object stays flat across sizes.
void BM_DestroyShuffledRoots(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        std::vector<engine::GameObject*> doomed;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* go = world->createObject("Obj");
            go->addComponent<Idle>();
            if (i % 2) doomed.push_back(go);
        }
        world->runStarts();
        std::shuffle(doomed.begin(), doomed.end(), std::mt19937(1));
        state.ResumeTiming();
        for (engine::GameObject* go : doomed) world->destroy(go);
        world->processDestroys(0.0);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count / 2,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DestroyShuffledRoots)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
