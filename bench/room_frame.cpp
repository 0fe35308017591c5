// Room A1's frame as the game runs it headless at 1920 x 1080: a fresh data
// folder, the start scene, frames until the room has loaded, then 1,000
// frames timed one by one, logic alone (the frame loop) and drawn (the frame
// loop and the software renderer). p50 and p99 are in microseconds.
#include "app/common/GameApp.h"
#include "engine/core/World.h"
#include "game/level/LevelManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFrames = 1000;
constexpr int kMaxLoadFrames = 3000;

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

void roomFrames(benchmark::State& state, bool drawn) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("deskbound-bench-room-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    app::AppOptions options;
    options.headless = true;
    options.dataDir = data;
    options.contentDir = std::filesystem::path(DESKBOUND_SOURCE_DIR) / "content";
    std::vector<double> times;
    {
        app::GameApp game(options);
        if (!game.start()) {
            state.SkipWithError("the game did not start");
            return;
        }
        bool loaded = false;
        const engine::EventConnection started = game::LevelManager::levelStarted.add([&] { loaded = true; });
        for (int i = 0; i < kMaxLoadFrames && !loaded; ++i) game.frame();
        game::LevelManager::levelStarted.remove(started);
        if (!loaded) {
            state.SkipWithError("Room A1 did not load");
            return;
        }
        engine::World& world = game.engine().world();
        for (auto _ : state) {
            const auto begin = std::chrono::steady_clock::now();
            game.frame();
            if (drawn) game.renderer().renderFrame(world);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
            state.SetIterationTime(took.count());
            times.push_back(took.count() * 1e6);
        }
    }
    std::filesystem::remove_all(data);
    state.counters["p50_us"] = percentile(times, 0.50);
    state.counters["p99_us"] = percentile(times, 0.99);
}

void BM_RoomA1FrameLogic(benchmark::State& state) { roomFrames(state, false); }
void BM_RoomA1FrameDrawn(benchmark::State& state) { roomFrames(state, true); }

BENCHMARK(BM_RoomA1FrameLogic)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoomA1FrameDrawn)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
