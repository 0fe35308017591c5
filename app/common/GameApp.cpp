#include "app/common/GameApp.h"
#include "app/common/AppConfig.h"

#include "app/common/AppTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/content/PackManifest.h"
#include "engine/net/HttpPackSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ScenePrefetch.h"
#include "engine/sdl/SdlLibrary.h"
#include "engine/text/FontLibrary.h"
#include "game/startup/GDPRController.h"
#include "game/testing/TestingStatics.h"
#include "game/testing/capture/CorvaneInputCapture.h"
#include "game/CheatAccess.h"
#include "game/level/LevelManager.h"
#include "game/testing/executor/CorvaneCommandExecutor.h"
#include "game/testing/ids/CorvaneRuntimeTagger.h"
#include "game/testing/server/CorvaneServer.h"
#include "game/ui/presentation/ResolutionController.h"
#include "game/ui/settings/SettingsSwitches.h"
#include "platform/notifications/LocalNotifications.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <thread>

namespace app {

namespace {

constexpr const char* kTag = "GameApp";
// How long in game time run() runs its first frames unpaced when no room loads.
constexpr double kStartSeconds = 0.25;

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
    registerAllTypes();
    if (options_.fixedStep && !clock) {
        gameClock_ = std::make_unique<engine::FakeClock>(engine::SystemClock().utcUnixMicros());
        clock = gameClock_.get();
    }
    engine_ = std::make_unique<engine::Engine>(engineOptions(options_, clock));
    if (!options_.headless) openWindow();
    // After the window: links open in the browser only where a player sees one.
    profile_ = platform::DeviceProfile::load(options_.deviceProfileFile());
    if (options_.openedFromNotification && !options_.dataDir.empty()) {
        std::string error;
        if (!platform::LocalNotifications::writeOpeningIntent(options_.dataDir, *options_.openedFromNotification, &error))
            engine::Log::error(kTag, "the opening notification is not kept: " + error);
    }
    services_ = platform::Services::local(profile_,
                                          {options_.dataDir, options_.contentDir}, {window_ != nullptr});
    servicesScope_ = std::make_unique<platform::ServicesScope>(services_);
    if (!backend_) {
        options_.headless = true;
        engine::Screen::setSize(options_.screenWidth > 0 ? options_.screenWidth : 1920,
                                options_.screenHeight > 0 ? options_.screenHeight : 1080);
        backend_ = std::make_unique<engine::SoftwareRenderer>();
    }
    // A window shows every frame; headless, a frame is drawn when a
    // screenshot asks for it.
    if (window_) backend_->attach(engine_->loop());
    // Game time moves by a fixed step per frame when headless, so a run is
    // the same however fast the machine is.
    if (options_.headless || gameClock_) engine_->loop().setFixedFrameStep(kFrameStep);
    engine_->loop().setTargetFrameRate(options_.fps);
}

GameApp::~GameApp() {
    engine::ScenePrefetch::clear();
    game::testing::testingStatics.frameCapture = {};
    windowInput_.reset();
    if (backend_) backend_->detach();
    engine_.reset();
    backend_.reset();
    servicesScope_.reset();
}

void GameApp::openWindow() {
    auto window = std::make_unique<engine::SdlWindowBackend>();
    // Windowed at 1280x720 (or --screen) unless the player chose fullscreen.
    const int width = options_.screenWidth > 0 ? options_.screenWidth : 1280;
    const int height = options_.screenHeight > 0 ? options_.screenHeight : 720;
    if (!window->open("Deskbound", width, height, true, game::ResolutionController::storedFullscreen())) {
        engine::Log::warning(kTag, "no window could be opened; running headless");
        return;
    }
    engine::SdlLibrary::get()->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); // open: SDL is there
    window_ = window.get();
    windowInput_ = std::make_unique<engine::SdlInputSource>(engine_->input(), engine::Screen::width(),
                                                            engine::Screen::height());
    backend_ = std::move(window);
    // Sound goes to the audio device; without one it stays silent (logged).
    engine::AudioSystem::of(engine_->loop()).useBackend(std::make_unique<engine::SdlAudioBackend>());
}

void GameApp::pumpWindowEvents() {
    if (!window_) return;
    const engine::SdlLibrary* sdl = engine::SdlLibrary::get();
    SDL_Event event;
    while (sdl->SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) stop();
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 && !event.key.repeat) {
            std::filesystem::path dir = options_.dataDir / "screenshots";
            std::error_code ec;
            std::filesystem::create_directories(dir, ec);
            screenshot(dir / ("screenshot-" + std::to_string(++screenshotsTaken_) + ".png"));
        }
        // F11 and Alt+Enter switch fullscreen as the settings' toggle does.
        if (event.type == SDL_KEYDOWN && !event.key.repeat &&
            (event.key.keysym.sym == SDLK_F11 ||
             ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
              (event.key.keysym.mod & KMOD_ALT) != 0))) {
            game::SettingsSwitches::ToggleFullscreen();
            continue;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            windowInput_->setWindowSize(event.window.data1, event.window.data2);
        windowInput_->handle(event);
    }
}

bool GameApp::screenshot(const std::filesystem::path& file) {
    if (!backend_->attached()) backend_->renderFrame(engine_->world());
    if (!backend_->writePng(file)) return false;
    engine::Log::info(kTag, "screenshot written to " + file.string());
    return true;
}

bool GameApp::start() {
    // The app configuration names the start scene and the layer names.
    std::vector<std::string> problems;
    std::optional<AppConfig> config = AppConfig::read(options_.contentDir / "config" / "app.json", problems);
    // With a loading scene, the main scene is read while the content, the
    // fonts and the loading scene come in (a file the catalogue places
    // elsewhere is read where the load finds it).
    if (config && !config->loadingScene.empty())
        if (std::optional<std::filesystem::path> main = engine_->scenes().locate(config->startScene))
            engine::ScenePrefetch::start(*main);

    if (!engine_->initializeContent())
        engine::Log::error(kTag, "content catalogue missing or unreadable in " + options_.contentDir.string());
    // Texts draw with the catalogue's fonts; without any they fall back to the bitmap font.
    engine::FontLibrary::shared().clear();
    engine::FontLibrary::shared().loadCatalogue(engine_->content());

    for (const std::string& problem : problems) engine::Log::error(kTag, problem);
    if (!config) return false;
    for (const auto& [layer, name] : config->layers) engine::Layers::setName(layer, name);
    startScene_ = config->startScene;
    setUpPacks(config->packManifest);
    game::CheatAccess::allowByOption(options_.cheats);
    const bool loading = !config->loadingScene.empty() && engine_->scenes().locate(config->loadingScene);
    const std::string first = loading ? config->loadingScene : startScene_;
    if (!engine_->scenes().loadScene(first)) {
        engine::Log::error(kTag, "start scene '" + first + "' could not be loaded");
        return false;
    }
    if (options_.testServerPort && !startTestServer()) return false;
    if (loading) runLoadingScene();
    engine::Log::info(kTag, "started with scene " + startScene_ + (loading ? " after " + first : ""));
    return true;
}

void GameApp::setUpPacks(const std::string& manifestFile) {
    engine::PackManager& packs = engine_->content().packs();
    std::string source = options_.packSource;
    if (source.empty()) source = platform::profileValue<std::string>(profile_.section("packs"), "source", "");
    if (source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0) {
        packs.setServer(source, engine::HttpPackSource::make);
    } else if (!source.empty()) {
        std::filesystem::path folder = source;
        packs.setSourceFolder(folder.is_relative() ? std::filesystem::absolute(folder) : folder);
    }
    if (manifestFile.empty()) return;
    // A desktop build ships every pack (the shipped profile says so); a
    // profile without it downloads the on-demand packs from the source.
    const char* env = std::getenv("DESKBOUND_ALL_PACKS");
    const bool allPresent = options_.allPacks || (env && std::string(env) == "1") ||
                            platform::profileValue<bool>(profile_.section("packs"), "allOnDevice", false);
    std::vector<std::string> problems;
    std::optional<engine::PackManifest> manifest = engine::PackManifest::read(options_.contentDir / manifestFile, problems);
    for (const std::string& problem : problems) engine::Log::error(kTag, problem);
    if (manifest) engine_->content().applyPackManifest(*manifest, allPresent);
}

// Frames until the main scene is there, the loading scene has waited for
// the player for half a second, or ten seconds of game time have gone.
void GameApp::runLoadingScene() {
    int waiting = 0;
    for (int i = 0; i < 600 && !engine_->world().sceneByName(startScene_) && waiting < 30; ++i) {
        waiting = game::GDPRController::waitsForPlayer() ? waiting + 1 : 0;
        frame();
        --framesRun_;
    }
}

bool GameApp::startTestServer() {
    // The tagger skips this object and everything beneath it.
    engine::GameObject* host = engine_->world().createObject("[CorvaneUTester]");
    engine_->world().dontDestroyOnLoad(host);
    auto* server = host->addComponent<game::testing::CorvaneServer>();
    host->addComponent<game::testing::CorvaneCommandExecutor>();
    host->addComponent<game::testing::CorvaneInputCapture>();
    // Rooms are built into the running scene, so the tagger looks every second.
    host->addComponent<game::testing::CorvaneRuntimeTagger>()->rescanInterval = 1;
    server->port = *options_.testServerPort;
    server->bindAddress = options_.testServerAddress;
    if (const char* token = std::getenv("DESKBOUND_TEST_SERVER_TOKEN")) server->token = token;
    server->StartServer();
    if (!server->IsRunning()) {
        engine::Log::error(kTag, "the test server could not start: " + server->lastError());
        return false;
    }
    testServer_ = server;
    // The game's screenshot operations read the last frame drawn.
    // Headless, nothing is drawn until a capture asks for a frame.
    game::testing::testingStatics.frameCapture.capture = [this] {
        if (!backend_->attached()) backend_->renderFrame(engine_->world());
        return std::optional(backend_->captureFrame());
    };
    // One line on stdout, so that a driver started beside the game finds the port.
    std::cout << "test server listening on " << server->bindAddress << ":" << server->listeningPort() << std::endl;
    return true;
}

game::testing::CorvaneServer* GameApp::testServer() const { return testServer_.get(); }

void GameApp::frame() {
    if (gameClock_) gameClock_->advance(kFrameStep);
    pumpWindowEvents();
    engine_->frame();
    ++framesRun_;
}

int GameApp::run() {
    // Paced at the loop's target frame rate (--fps, or what the game sets),
    // except while the start goes on: until the first room has loaded, or
    // for a start that does not open one, a quarter of a second of game
    // time, frames run back to back as the loading scene's do. The start's
    // waits (answers that come on the main thread a frame later, the
    // content's frame for the pack states) then cost no frame period each.
    bool starting = true;
    const engine::EventConnection roomLoaded = game::LevelManager::levelStarted.add([&starting] { starting = false; });
    const double startUntil = engine::Time::time() + kStartSeconds;
    while (!stopRequested_ && !engine_->loop().quitRequested() &&
           (options_.frames < 0 || framesRun_ < options_.frames)) {
        frame();
        if (starting && engine::Time::time() >= startUntil) starting = false;
        const double wait = starting ? 0 : engine_->loop().secondsUntilNextFrame();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    game::LevelManager::levelStarted.remove(roomLoaded);
    int code = kExitOk;
    if (!options_.screenshot.empty() && !screenshot(options_.screenshot)) code = kExitFailed;
    engine_->quit(); // saves the settings
    const engine::SettingsStore& settings = engine_->settings();
    if (settings.failedSaves() > 0) {
        engine::Log::error(kTag, std::to_string(settings.failedSaves()) + " settings save(s) failed (last: " +
                                     settings.lastSaveError() + "); this run's progress is not durable");
        code = kExitSavesFailed;
    }
    return code;
}

} // namespace app
