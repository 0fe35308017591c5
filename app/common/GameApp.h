#pragma once
// Start-up of the game, shared by the executable and the end-to-end tests:
// builds the engine on the data and content folders, registers the types,
// sets up the platform services from the device profile (local stand-ins),
// loads the start scene named in content/config/app.json and runs frames,
// drawn in an SDL2 window or on the headless software target. Sound plays
// on the audio device with a window and on the silent backend headless.

#include "app/common/AppOptions.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Handle.h"
#include "engine/render/RenderBackend.h"
#include "platform/Services.h"
#include "platform/core/DeviceProfile.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class SdlInputSource;
class SdlWindowBackend;
} // namespace engine

namespace game::testing {
class CorvaneServer;
} // namespace game::testing

namespace app {

class GameApp {
public:
    // Exit statuses of the game.
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailed = 1;      // could not start, or the screenshot failed
    static constexpr int kExitUsage = 2;       // bad command line
    static constexpr int kExitSavesFailed = 3; // settings saves failed: progress is not durable
    // The game time of a frame headless or with --fixed-step.
    static constexpr float kFrameStep = 1.0f / 60.0f;

    // `clock`: null for the system clock, or with options.fixedStep for a
    // clock the frames move (tests pass a fake one). Without
    // options.headless a window is opened; when that fails the game runs
    // headless.
    explicit GameApp(AppOptions options, engine::Clock* clock = nullptr);
    ~GameApp();

    // Reads the content, lays the pack manifest over it and loads the first
    // scene: the loading scene when the app configuration names one, which
    // then runs until it has loaded the main scene (startScene()) or waits
    // for the player. False when the game cannot start at all (logged).
    bool start();
    // Runs frames until the frame count is reached, stop() is called or the
    // window closes (paced, once the first room has loaded or a quarter of a
    // second of game time has gone); then writes the screenshot asked for and quits, which
    // saves the settings. Returns the exit code; when any settings save of the
    // run failed, one error line says how many and why, and the code is
    // kExitSavesFailed.
    int run();
    void frame();
    void stop() { stopRequested_ = true; }

    engine::Engine& engine() { return *engine_; }
    engine::RenderBackend& renderer() { return *backend_; }
    platform::Services& services() { return services_; }
    bool windowed() const { return window_ != nullptr; }
    const AppOptions& options() const { return options_; }
    long long framesRun() const { return framesRun_; }
    const std::string& startScene() const { return startScene_; }
    // Writes the last frame drawn as a PNG; false and logged on failure.
    bool screenshot(const std::filesystem::path& file);
    // The test server made for --test-server (kept across scene loads); null without it.
    game::testing::CorvaneServer* testServer() const;

private:
    void openWindow();
    void pumpWindowEvents();
    bool startTestServer();
    void setUpPacks(const std::string& manifestFile);
    void runLoadingScene();

    AppOptions options_;
    // The clock --fixed-step moves by kFrameStep each frame; null otherwise.
    std::unique_ptr<engine::FakeClock> gameClock_;
    platform::DeviceProfile profile_;
    platform::Services services_;
    std::unique_ptr<platform::ServicesScope> servicesScope_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::RenderBackend> backend_;
    engine::SdlWindowBackend* window_ = nullptr;
    std::unique_ptr<engine::SdlInputSource> windowInput_;
    std::string startScene_;
    engine::Handle<game::testing::CorvaneServer> testServer_;
    long long framesRun_ = 0;
    int screenshotsTaken_ = 0;
    std::atomic<bool> stopRequested_{false};
};

} // namespace app
