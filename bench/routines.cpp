// Starting and resuming 100,000 routines.
#include "engine/core/Behaviour.h"
#include "engine/core/FrameLoop.h"

#include <benchmark/benchmark.h>

namespace {

// Each iteration starts 100,000 coroutines spread over 100 hosts, then runs the two frames that
// carry each one past its two awaits to its end.
struct Host : engine::Behaviour {
    int steps = 0;
    engine::Routine twoFrames() {
        ++steps;
        co_await engine::NextFrame{};
        ++steps;
        co_await engine::NextFrame{};
        ++steps;
    }
};

void BM_StartAndResume100kRoutines(benchmark::State& state) {
    engine::FakeClock clock;
    engine::FrameLoop loop(&clock, 1);
    loop.setFixedFrameStep(1.0f / 60.0f);
    std::vector<Host*> hosts;
    for (int i = 0; i < 100; ++i) hosts.push_back(loop.world().createObject("Host")->addComponent<Host>());
    for (auto _ : state) {
        // The modulo deals routines out in turn, so each host starts 1,000 per iteration.
        for (int i = 0; i < 100000; ++i) hosts[static_cast<size_t>(i % 100)]->startRoutine(hosts[static_cast<size_t>(i % 100)]->twoFrames());
        loop.frame(); // every routine resumes once
        // With fewer frames than awaits, unfinished routines would pile up into the next
        // iteration.
        loop.frame(); // and ends
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_StartAndResume100kRoutines)->Unit(benchmark::kMillisecond);

} // namespace
