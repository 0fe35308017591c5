#pragma once
// Start-up of the game, shared by the executable and the end-to-end tests:
// builds the engine on the data and content folders, registers the types,
// loads the start scene named in content/config/app.json and runs frames.

#include "app/common/AppOptions.h"
#include "engine/Engine.h"

#include <atomic>
#include <memory>
#include <string>

namespace app {

class GameApp {
public:
    // `clock`: null for the system clock (tests pass a fake one).
    explicit GameApp(AppOptions options, engine::Clock* clock = nullptr);
    ~GameApp();

    // Reads the content and loads the start scene. False when the game cannot
    // start at all (the reason is logged).
    bool start();
    // Runs frames until the frame count is reached or stop() is called.
    // Returns the process exit code.
    int run();
    void frame();
    void stop() { stopRequested_ = true; }

    engine::Engine& engine() { return *engine_; }
    const AppOptions& options() const { return options_; }
    long long framesRun() const { return framesRun_; }
    const std::string& startScene() const { return startScene_; }

private:
    AppOptions options_;
    std::unique_ptr<engine::Engine> engine_;
    std::string startScene_;
    long long framesRun_ = 0;
    std::atomic<bool> stopRequested_{false};
};

} // namespace app
