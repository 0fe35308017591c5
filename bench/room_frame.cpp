// The rooms' frames as the game runs them headless at 1920 x 1080, with the
// HUD (tests/support/RoomOnScreen): one game on a fresh data folder, each
// room of the play order brought on screen in turn and its frames timed one
// by one. Room A1's logic alone (the frame loop), and every room drawn (the
// frame loop and the software renderer). Beside them the floor of a frame:
// one 1080p clear of the framebuffer (Rasterizer::clear over a 1920 x 1080
// image), measured in the same run; each room's p99 is given as a multiple
// of the clear's p99, and the worst rooms are named at the end. p50 and p99
// are in microseconds. --benchmark_filter picks rooms, e.g.
// 'RoomFrameDrawn/Room_(A|B)'. Last, the book menu a returning player
// starts on, in a game of its own: drawn as the renderer draws it (its
// pages' and preview's textures kept while nothing on them changes) and
// with every render texture drawn every frame. Before it, Room A1 with its
// first close-up open.
#include "support/RoomOnScreen.h"

#include "engine/core/World.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/services/SettingsStore.h"
#include "game/GameState.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kLogicFrames = 1000;
constexpr int kDrawnFrames = 500;
constexpr int kClears = 1000;

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// The one game of the run, started before the benchmarks are registered.
std::unique_ptr<test_support::RoomOnScreen> gGame;
std::vector<double> gClearTimes; // us
struct RoomFigures {
    double p50 = 0, p99 = 0;
};
std::map<std::string, RoomFigures> gRooms;
// The book menu's game, made when its benchmark first runs (the rooms'
// game is let go first: one game at a time).
std::unique_ptr<test_support::RoomOnScreen> gBook;

double clearOnce(engine::Image& image) {
    const engine::RasterTarget target{&image, nullptr, {0, 0, image.width(), image.height()}};
    const auto begin = std::chrono::steady_clock::now();
    engine::Rasterizer::clear(target, engine::Rgba8{20, 24, 28, 255});
    benchmark::DoNotOptimize(image.data());
    benchmark::ClobberMemory();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    return took.count();
}

// The clear's p99, measured here when its benchmark was filtered out.
double floorP99() {
    if (gClearTimes.empty()) {
        engine::Image image(1920, 1080);
        for (int i = 0; i < kClears; ++i) gClearTimes.push_back(clearOnce(image) * 1e6);
    }
    return percentile(gClearTimes, 0.99);
}

void BM_Clear1080p(benchmark::State& state) {
    engine::Image image(1920, 1080);
    gClearTimes.clear();
    for (auto _ : state) {
        const double took = clearOnce(image);
        state.SetIterationTime(took);
        gClearTimes.push_back(took * 1e6);
    }
    state.counters["p50_us"] = percentile(gClearTimes, 0.50);
    state.counters["p99_us"] = percentile(gClearTimes, 0.99);
    state.counters["GB_per_s"] = 1920.0 * 1080.0 * 4.0 / (percentile(gClearTimes, 0.50) * 1e3);
}

// One iteration a frame of the game: its logic and, if drawn, its drawing
// (then afterEach, if given). Returns the frames' times in microseconds.
std::vector<double> timeFrames(benchmark::State& state, app::GameApp& game, bool drawn,
                               const std::function<void()>& afterEach = {}) {
    engine::World& world = game.engine().world();
    std::vector<double> times;
    times.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        game.frame();
        if (drawn) game.renderer().renderFrame(world);
        if (afterEach) afterEach();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(took.count());
        times.push_back(took.count() * 1e6);
    }
    return times;
}

void roomFrames(benchmark::State& state, int index, bool drawn) {
    std::string error;
    if (!gGame->show(index, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::vector<double> times = timeFrames(state, gGame->game(), drawn);
    const RoomFigures figures{percentile(times, 0.50), percentile(times, 0.99)};
    state.counters["p50_us"] = figures.p50;
    state.counters["p99_us"] = figures.p99;
    if (drawn) {
        state.counters["p99_per_clear"] = figures.p99 / floorP99();
        gRooms[gGame->playOrder()[static_cast<size_t>(index)]] = figures;
    }
}

// Room A1 with the first close-up of the room (not one inside another) open.
void BM_CloseUpFrameDrawn(benchmark::State& state) {
    std::string error;
    if (!gGame->show(0, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    app::GameApp& game = gGame->game();
    game::ZoomZoneController* zones = game::ZoomZoneController::instance.get();
    game::ZoomZoneClickObject* trigger = nullptr;
    for (game::ZoomZoneClickObject* click : game.engine().world().findObjectsOfType<game::ZoomZoneClickObject>()) {
        const engine::GameObject* content = zones ? zones->contentObj.get() : nullptr;
        if (!content || !click->gameObject()->isChildOf(content)) {
            trigger = click;
            break;
        }
    }
    if (!zones || !trigger) {
        state.SkipWithError("Room A1 shows no close-up trigger");
        return;
    }
    trigger->InteractableClicked({});
    if (!gGame->waitFor([&] { return zones->isSomethingOpened() && !zones->isMoving(); })) {
        state.SkipWithError("the close-up did not open");
        return;
    }
    gGame->frames(test_support::RoomOnScreen::kSettleFrames);
    const std::vector<double> times = timeFrames(state, game, true);
    state.counters["p50_us"] = percentile(times, 0.50);
    state.counters["p99_us"] = percentile(times, 0.99);
    state.counters["p99_per_clear"] = percentile(times, 0.99) / floorP99();
    zones->CloseButtonZoomZoneClicked();
    gGame->waitFor([&] { return !zones->isSomethingOpened() && !zones->isMoving(); });
}

bool bookOnScreen(std::string* error) {
    if (gBook) return true;
    gGame.reset();
    game::resetGameState();
    gBook = std::make_unique<test_support::RoomOnScreen>(std::filesystem::path(DESKBOUND_SOURCE_DIR) / "content");
    app::GameApp& game = gBook->game();
    if (!game.start()) {
        *error = "the game did not start";
        return false;
    }
    game.engine().settings().setInt("isDiaryButtonActive", 1); // a returning player: the menu first
    if (!gBook->waitFor([] { return game::UIManager::instance && game::UIManager::instance->IsMainMenuOnlyActive(); }) ||
        !gBook->waitFor([] { return !game::LoadingPanel::loadingShown; })) {
        *error = "the book menu did not open";
        return false;
    }
    gBook->frames(test_support::RoomOnScreen::kSettleFrames);
    return true;
}

// keeps: render textures are kept while nothing they show changes.
void bookFrames(benchmark::State& state, bool keeps) {
    std::string error;
    if (!bookOnScreen(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    app::GameApp& game = gBook->game();
    auto* renderer = dynamic_cast<engine::SoftwareRenderer*>(&game.renderer());
    if (!renderer) {
        state.SkipWithError("headless runs draw with the software renderer");
        return;
    }
    renderer->setKeepsUnchanged(keeps);
    int64_t pixels = 0;
    const std::vector<double> times = timeFrames(state, game, true, [&] { pixels += renderer->stats().pixelsWritten; });
    renderer->setKeepsUnchanged(true);
    state.counters["p50_us"] = percentile(times, 0.50);
    state.counters["p99_us"] = percentile(times, 0.99);
    state.counters["p99_per_clear"] = percentile(times, 0.99) / floorP99();
    const double screen = static_cast<double>(engine::Screen::width()) * engine::Screen::height();
    state.counters["x_screen"] = times.empty() ? 0 : static_cast<double>(pixels) / screen / static_cast<double>(times.size());
}

// "Room A1" -> "Room_A1": a benchmark name without spaces.
std::string benchName(std::string level) {
    std::replace(level.begin(), level.end(), ' ', '_');
    return level;
}

// The worst room by p99 (what the frame budget meets) and by p50 (steadier
// on a busy machine).
void printWorst() {
    if (gRooms.empty()) return;
    const double floor = floorP99();
    std::printf("1080p clear p99: %.1f us\n", floor);
    const auto by = [](double RoomFigures::*figure) {
        return std::max_element(gRooms.begin(), gRooms.end(),
                                [figure](const auto& a, const auto& b) { return a.second.*figure < b.second.*figure; });
    };
    for (const auto& [name, figure] : {std::pair{"p99", &RoomFigures::p99}, std::pair{"p50", &RoomFigures::p50}}) {
        const auto worst = by(figure);
        std::printf("worst room by %s of %zu: %s, drawn p50 %.0f us, p99 %.0f us = %.1f x the clear\n", name,
                    gRooms.size(), worst->first.c_str(), worst->second.p50, worst->second.p99,
                    worst->second.p99 / floor);
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    gGame = std::make_unique<test_support::RoomOnScreen>(std::filesystem::path(DESKBOUND_SOURCE_DIR) / "content");
    std::string error;
    if (!gGame->start(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    benchmark::RegisterBenchmark("BM_Clear1080p", BM_Clear1080p)
        ->Iterations(kClears)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_RoomA1FrameLogic", [](benchmark::State& s) { roomFrames(s, 0, false); })
        ->Iterations(kLogicFrames)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    const std::vector<std::string> order = gGame->playOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        const int index = static_cast<int>(i);
        benchmark::RegisterBenchmark(("BM_RoomFrameDrawn/" + benchName(order[i])).c_str(),
                                     [index](benchmark::State& s) { roomFrames(s, index, true); })
            ->Iterations(kDrawnFrames)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_CloseUpFrameDrawn", BM_CloseUpFrameDrawn)
        ->Iterations(kDrawnFrames)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    for (const auto& [name, keeps] : {std::pair{"BM_BookMenuFrameDrawn/kept", true}, std::pair{"BM_BookMenuFrameDrawn/every_frame", false}})
        benchmark::RegisterBenchmark(name, [keeps](benchmark::State& s) { bookFrames(s, keeps); })
            ->Iterations(kDrawnFrames)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    printWorst();
    benchmark::Shutdown();
    gGame.reset();
    gBook.reset();
    return 0;
}
