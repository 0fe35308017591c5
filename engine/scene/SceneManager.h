#pragma once
// Loads scene files into the World by name.
//
// Single mode unloads every loaded scene (the persistent scene stays) before
// the new scene's objects wake, and makes the new scene the active one.
// Additive mode adds the scene and leaves the active scene as it is.
// sceneLoaded is raised once the new scene has woken (before its first
// start); sceneUnloaded once a scene's objects are destroyed. A scene that
// cannot be found or read is reported and changes nothing; bad parts inside
// a readable file are reported and skipped (see SceneLoader).
//
// Names resolve to files through the locator; the default one looks for
// "<contentDir>/scenes/<name>.json". A scene is called by the name it was
// loaded with (the file's own "name" is informative).

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/World.h"
#include "engine/scene/LoadProblem.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Locator = std::function<std::optional<std::filesystem::path>(std::string_view)>;

    explicit SceneManager(World& world, std::filesystem::path contentDir = "content");
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The most recently constructed manager still alive.
    static SceneManager* current();

    void setContentDir(std::filesystem::path dir) { contentDir_ = std::move(dir); }
    const std::filesystem::path& contentDir() const { return contentDir_; }
    // An empty locator restores the default.
    void setLocator(Locator locator) { locator_ = std::move(locator); }
    std::optional<std::filesystem::path> locate(std::string_view name) const;

    // Loads at once; returns the new scene's id, or nullopt (logged).
    std::optional<int> loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Reads the file in the next frame and builds the scene in the frame
    // after; the operation then succeeds with the scene id, or fails with
    // the reason. Progress is 0.5 once the file has been read.
    AsyncOperation<int> loadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys a loaded scene's objects; false when there is no such scene.
    bool unloadScene(int sceneId);

    // Problems found by the most recent load.
    const std::vector<LoadProblem>& lastProblems() const { return lastProblems_; }

    Event<int> sceneLoaded;
    Event<int> sceneUnloaded;

private:
    struct SceneFile {
        std::string name;
        std::filesystem::path path;
        std::string label;
        Json json;
        std::vector<LoadProblem> includeProblems;
    };
    std::optional<SceneFile> read(std::string_view name, std::string* error);
    int build(const SceneFile& file, LoadSceneMode mode);

    World& world_;
    std::filesystem::path contentDir_;
    Locator locator_;
    std::vector<LoadProblem> lastProblems_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    SceneManager* previous_ = nullptr;
};

} // namespace engine
