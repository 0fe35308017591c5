// Settings store: a save of 1,000 changed keys, and opening a store of 1,000 keys.

#include "BenchSupport.h"

#include "engine/services/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using bench_support::BenchDir;

// Times saving and reopening a store kept in a BenchDir of its own. Both benchmarks fill it
// through setAll, whose round number changes the values but not the keys, so the store stays at
// this many entries.
constexpr int kKeys = 1000;

// A third each of ints, floats and strings, as a game's preferences might be.
void setAll(engine::SettingsStore& s, int round) {
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = "level_" + std::to_string(i) + "_state";
        // Key 3 in round 2 gets the int 2003, key 4 the float 3.0, and key 5 a string holding both
        // numbers.
        switch (i % 3) {
        case 0: s.setInt(key, round * kKeys + i); break;
        case 1: s.setFloat(key, static_cast<float>(round) + static_cast<float>(i) * 0.25f); break;
        default: s.setString(key, "{\"round\":" + std::to_string(round) + ",\"key\":" + std::to_string(i) + "}");
        }
    }
}

void BM_Save1000ChangedKeys(benchmark::State& state) {
    BenchDir dir;
    engine::SettingsStore s;
    if (!s.open(dir.path())) {
        state.SkipWithError("cannot open the store");
        return;
    }
    // Round 0 is saved untimed, so the timed saves, from round 1 on, update existing keys.
    setAll(s, 0);
    s.save();
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        setAll(s, round++);
        state.ResumeTiming();
        if (!s.save()) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Save1000ChangedKeys)->Unit(benchmark::kMillisecond);

void BM_Open1000Keys(benchmark::State& state) {
    BenchDir dir;
    {
        // The inner scope destroys this store before the timed loop opens the same directory.
        engine::SettingsStore s;
        s.open(dir.path());
        setAll(s, 0);
        if (!s.save()) {
            state.SkipWithError("cannot write the store");
            return;
        }
    }
    for (auto _ : state) {
        engine::SettingsStore s;
        if (!s.open(dir.path()) || s.size() != kKeys) state.SkipWithError("open failed");
        // Key 0 falls in the int third, hence getInt.
        benchmark::DoNotOptimize(s.getInt("level_0_state"));
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Open1000Keys)->Unit(benchmark::kMillisecond);

} // namespace
