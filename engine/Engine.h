#pragma once
// The running engine: the frame loop with its world and schedulers, input,
// the settings store, the content catalogue and the scene manager, wired
// together; renderers find their sprites through the catalogue. Drawing is
// left to a RenderBackend the application attaches to loop(). One exists at a time in the game; tests may make their own.
//
// The settings store is saved when the application pauses and when it
// quits. Scene names resolve through the catalogue (an entry of type
// "scene" whose address is the name), then "<content>/scenes/<name>.json".

#include "engine/content/Catalogue.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/SettingsStore.h"

#include <filesystem>
#include <memory>

namespace engine {

struct EngineOptions {
    std::filesystem::path dataDir;     // persistent data: settings, installed packs
    std::filesystem::path cacheDir;    // may be rebuilt at any time
    std::filesystem::path contentDir;  // the shipped content (catalogue.json)
    std::filesystem::path packSource;  // where packs download from; default <content>/packs
    Clock* clock = nullptr;            // default: the system clock
    unsigned workerThreads = 2;
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine(); // quits if not done yet: the settings are saved
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current();

    // Reads the catalogue (synchronously); false when it is missing or bad.
    bool initializeContent();

    const EngineOptions& options() const { return options_; }
    FrameLoop& loop() { return *loop_; }
    World& world() { return loop_->world(); }
    SettingsStore& settings() { return *settings_; }
    Catalogue& content() { return *catalogue_; }
    SceneManager& scenes() { return *scenes_; }
    InputSystem& input() { return *input_; }

    void frame() { loop_->frame(); }
    // Broadcasts quit to the components and saves the settings.
    void quit();

private:
    EngineOptions options_;
    std::unique_ptr<FrameLoop> loop_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<InputSystem> input_;
    Engine* previous_ = nullptr;
};

} // namespace engine
