/*
 * Turns a scene name into live objects in two steps: read resolves the name, gets the JSON from
 * the prefetch or from disk and expands its includes, and build creates the scene in the World and
 * fills it. loadScene runs both at once, while loadSceneAsync posts each as a main-thread job of
 * its own. What read finds travels to build in a SceneFile, include problems too, because
 * lastProblems_ is shared and another load may rewrite it between the two steps.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneIncludes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/ScenePrefetch.h"

namespace engine {

namespace {

constexpr const char* kLogTag = "SceneManager";
SceneManager* g_current = nullptr;

} // namespace

SceneManager::SceneManager(World& world, std::filesystem::path contentDir)
    : world_(world), contentDir_(std::move(contentDir)), previous_(g_current) {
    g_current = this;
}

SceneManager::~SceneManager() {
    if (g_current == this) g_current = previous_;
}

SceneManager* SceneManager::current() { return g_current; }

std::optional<std::filesystem::path> SceneManager::locate(std::string_view name) const {
    if (locator_) return locator_(name);
    // Only the default rule refuses an empty name, which would otherwise become scenes/.json; a
    // locator gets it as it is.
    if (name.empty()) return std::nullopt;
    return contentDir_ / "scenes" / (std::string(name) + ".json");
}

std::optional<SceneManager::SceneFile> SceneManager::read(std::string_view name, std::string* error) {
    lastProblems_.clear();
    std::optional<std::filesystem::path> path = locate(name);
    if (!path) {
        *error = "scene '" + std::string(name) + "' not found";
        Log::error(kLogTag, *error);
        return std::nullopt;
    }
    // Labels are relative to the content folder when the file is inside it.
    std::string label = path->generic_string();
    // With content as the folder, content/scenes/Start.json is labelled scenes/Start.json. The
    // relative path is empty when none can be formed and starts with .. when the file lies
    // outside, and then the full path stays.
    std::filesystem::path relative = path->lexically_relative(contentDir_);
    if (!relative.empty() && *relative.begin() != "..") label = relative.generic_string();

    std::optional<Json> json = ScenePrefetch::take(*path);
    if (!json) json = SceneLoader::readFile(*path, label, lastProblems_);
    if (!json) {
        *error = "scene '" + std::string(name) + "': " +
                 (lastProblems_.empty() ? label + ": cannot be read" : lastProblems_.front().text());
        return std::nullopt;
    }
    std::vector<LoadProblem> includeProblems;
    SceneIncludes::expand(*json, path->parent_path(), label, includeProblems);
    lastProblems_.insert(lastProblems_.end(), includeProblems.begin(), includeProblems.end());
    return SceneFile{std::string(name), *path, std::move(label), std::move(*json), std::move(includeProblems)};
}

int SceneManager::build(const SceneFile& file, LoadSceneMode mode) {
    int id = world_.createScene(file.name, file.path.generic_string());
    if (mode == LoadSceneMode::Single) {
        // The new scene already exists here, so its id has to be skipped. Going through
        // unloadScene raises sceneUnloaded for each old scene before the new objects are built.
        for (int other : world_.loadedScenes())
            if (other != id) unloadScene(other);
        world_.setActiveScene(id);
    }
    SceneLoader::Options options;
    options.scene = id;
    SceneLoader::Result result = SceneLoader::buildScene(world_, file.json, file.label, options);
    // Assigned afresh, because lastProblems_ may by now hold another load's list, for example one
    // started by a sceneUnloaded handler.
    lastProblems_ = file.includeProblems;
    lastProblems_.insert(lastProblems_.end(), result.problems.begin(), result.problems.end());
    sceneLoaded.raise(id);
    return id;
}

std::optional<int> SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    std::string error;
    std::optional<SceneFile> file = read(name, &error);
    if (!file) return std::nullopt;
    return build(*file, mode);
}

AsyncOperation<int> SceneManager::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = AsyncOperation<int>::create();
    FrameLoop* loop = FrameLoop::current();
    if (!loop) {
        Log::error(kLogTag, "cannot load scene '" + std::string(name) + "' without a running frame loop");
        op.fail("no frame loop");
        return op;
    }
    std::weak_ptr<bool> alive = alive_;
    // The job may outlive the manager and the caller's string, so it tests the weak pointer before
    // touching this and carries its own copy of the name.
    loop->mainThread().post([this, alive, loop, op, mode, name = std::string(name)] {
        if (alive.expired()) return op.fail("scene manager destroyed");
        std::string error;
        std::optional<SceneFile> file = read(name, &error);
        if (!file) return op.fail(error);
        op.setProgress(0.5f);
        // Shared ownership lets the second job pass the parsed tree on to a worker without copying
        // it.
        auto ready = std::make_shared<SceneFile>(std::move(*file));
        // Posted while draining: runs in the next frame.
        loop->mainThread().post([this, alive, loop, op, mode, ready]() mutable {
            if (alive.expired()) return op.fail("scene manager destroyed");
            const int id = build(*ready, mode);
            // A big scene's tree takes milliseconds to free: a worker frees it.
            loop->workers().submit([built = std::move(ready)] {});
            op.succeed(id);
        });
    });
    return op;
}

bool SceneManager::unloadScene(int sceneId) {
    // The persistent scene is refused just like an unknown id: a warning, false and no event.
    if (sceneId == World::kPersistentScene || !world_.scene(sceneId)) {
        Log::warning(kLogTag, "no loaded scene " + std::to_string(sceneId) + " to unload");
        return false;
    }
    world_.unloadScene(sceneId);
    sceneUnloaded.raise(sceneId);
    return true;
}

} // namespace engine
