#include "app/common/GameApp.h"

#include "engine/core/Log.h"
#include "engine/scene/Layers.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace app {

namespace {

constexpr const char* kTag = "GameApp";

engine::EngineOptions engineOptions(const AppOptions& o, engine::Clock* clock) {
    engine::EngineOptions e;
    e.dataDir = o.dataDir;
    e.cacheDir = o.dataDir.empty() ? std::filesystem::path() : o.dataDir / "cache";
    e.contentDir = o.contentDir;
    e.clock = clock;
    return e;
}

} // namespace

GameApp::GameApp(AppOptions options, engine::Clock* clock) : options_(std::move(options)) {
    engine_ = std::make_unique<engine::Engine>(engineOptions(options_, clock));
    // Game time moves by a fixed step per frame when headless, so a run is
    // the same however fast the machine is.
    if (options_.headless) engine_->loop().setFixedFrameStep(1.0f / 60.0f);
}

GameApp::~GameApp() = default;

bool GameApp::start() {
    if (!engine_->initializeContent())
        engine::Log::error(kTag, "content catalogue missing or unreadable in " + options_.contentDir.string());

    // The app configuration names the start scene and the layer names.
    std::filesystem::path configPath = options_.contentDir / "config" / "app.json";
    std::ifstream in(configPath);
    engine::Json config = in ? engine::Json::parse(in, nullptr, false) : engine::Json();
    if (!config.is_object()) {
        engine::Log::error(kTag, configPath.string() + ": missing or not valid JSON");
        return false;
    }
    if (auto layers = config.find("layers"); layers != config.end() && layers->is_object()) {
        for (auto it = layers->begin(); it != layers->end(); ++it) {
            int index = -1;
            try {
                index = std::stoi(it.key());
            } catch (...) {
            }
            if (index < 0 || index > 31 || !it->is_string()) {
                engine::Log::error(kTag, configPath.string() + ": bad layer entry " + it.key());
                continue;
            }
            engine::Layers::setName(index, it->get<std::string>());
        }
    }
    auto scene = config.find("startScene");
    if (scene == config.end() || !scene->is_string()) {
        engine::Log::error(kTag, configPath.string() + ": no \"startScene\"");
        return false;
    }
    startScene_ = scene->get<std::string>();
    if (!engine_->scenes().loadScene(startScene_)) {
        engine::Log::error(kTag, "start scene '" + startScene_ + "' could not be loaded");
        return false;
    }
    engine::Log::info(kTag, "started with scene " + startScene_);
    return true;
}

void GameApp::frame() {
    engine_->frame();
    ++framesRun_;
}

int GameApp::run() {
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    const auto period = options_.fps > 0 ? std::chrono::duration_cast<clock::duration>(
                                               std::chrono::duration<double>(1.0 / options_.fps))
                                         : clock::duration::zero();
    while (!stopRequested_ && !engine_->loop().quitRequested() &&
           (options_.frames < 0 || framesRun_ < options_.frames)) {
        frame();
        if (period > clock::duration::zero()) {
            next += period;
            std::this_thread::sleep_until(next);
        }
    }
    engine_->quit();
    return 0;
}

} // namespace app
