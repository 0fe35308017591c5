/*
 * Builds the engine's parts in dependency order and takes them down in a chosen order.
 * Construction registers the types, makes the frame loop, opens the settings, then creates the
 * catalogue that feeds the sprite, animation, skeleton and audio sources; input and scenes come
 * last, as they take the loop and its world. Callbacks on the loop save the settings on pause and
 * on quit. Initializing the catalogue is a separate step after construction, initializeContent().
 */
#include "engine/Engine.h"

#include "engine/EngineTypes.h"
#include "engine/animation/CatalogueAnimations.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/render/CatalogueSprites.h"
#include "engine/render/SpriteSource.h"
#include "engine/skeleton/CatalogueSkeletons.h"
#include "engine/ui/CanvasPainter.h"

#include <system_error>

namespace engine {

namespace {
// Set at the end of construction. Each engine remembers its predecessor in previous_, so an engine
// made inside another's lifetime hands the role back when destroyed.
Engine* g_current = nullptr;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)), previous_(g_current) {
    registerEngineTypes();
    CanvasPainter::install();
    loop_ = std::make_unique<FrameLoop>(options_.clock, options_.workerThreads);
    std::error_code ec;
    if (!options_.dataDir.empty()) std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) Log::error("Engine", "cannot create data folder " + options_.dataDir.string() + ": " + ec.message());
    if (!options_.cacheDir.empty()) std::filesystem::create_directories(options_.cacheDir, ec);

    settings_ = std::make_unique<SettingsStore>();
    if (!options_.dataDir.empty()) settings_->open(options_.dataDir);

    catalogue_ = std::make_unique<Catalogue>(options_.contentDir, options_.dataDir, options_.packSource);
    SpriteSource::set(catalogueSprites(*catalogue_));
    AnimationSource::set(catalogueAnimations(*catalogue_));
    SkeletonSource::set(catalogueSkeletons(*catalogue_));
    AudioSystem::of(*loop_).attach(catalogue_.get());
    input_ = std::make_unique<InputSystem>(*loop_);
    scenes_ = std::make_unique<SceneManager>(loop_->world(), options_.contentDir);
    scenes_->setLocator([this](std::string_view name) -> std::optional<std::filesystem::path> {
        if (const ContentLocation* entry = catalogue_->find(name); entry && entry->type == ContentType::Scene) {
            std::string error;
            std::filesystem::path path = catalogue_->resolve(*entry, &error);
            if (!path.empty()) return path;
            // A catalogued scene that fails to resolve ends the lookup here: the loose file in the
            // content folder is tried only for names without a scene entry.
            Log::error("Engine", "scene '" + std::string(name) + "': " + error);
            return std::nullopt;
        }
        std::filesystem::path fallback = options_.contentDir / "scenes" / (std::string(name) + ".json");
        if (std::filesystem::exists(fallback)) return fallback;
        return std::nullopt;
    });

    loop_->paused.add([this](bool paused) {
        if (paused) settings_->save();
    });
    loop_->quitting.add([this] { settings_->save(); });
    g_current = this;
}

Engine::~Engine() {
    quit();
    // Components disable and destroy while the catalogue, settings and input still exist.
    loop_->world().unloadAll();
    scenes_.reset();
    input_.reset();
    SpriteSource::set({});
    AnimationSource::set({});
    SkeletonSource::set({});
    AudioSystem::of(*loop_).attach(nullptr);
    catalogue_.reset();
    // The loop's callbacks use settings_, so the loop goes first; by declaration order alone the
    // settings would be destroyed before it.
    loop_.reset();
    settings_.reset();
    if (g_current == this) g_current = previous_;
}

Engine* Engine::current() { return g_current; }

bool Engine::initializeContent() {
    bool read = catalogue_->initialize();
    AudioSystem::of(*loop_).attach(catalogue_.get()); // the decoder and the mixer asset
    return read;
}

void Engine::quit() { loop_->quit(); }

} // namespace engine
