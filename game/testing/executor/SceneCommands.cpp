/*
 * Starts scene loads and hands them to one shared coroutine, settleAfterLoad, which polls the
 * load, lets the scene settle and answers. That coroutine holds the executor by reference, which
 * works because HandleCommand starts it on the executor, whose onDestroy stops its routines. The
 * scene name query and the time scale change answer within the call.
 */
#include "game/testing/executor/SceneCommands.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/Format.h"
#include "engine/util/NumberFormat.h"
#include "game/testing/ids/CorvaneRuntimeTagger.h"

#include <exception>

namespace game::testing {

namespace {
constexpr const char* kTag = "CorvaneUTester";
// Inclusive: 100 is accepted, 100.5 is refused.
constexpr float kMaxTimeScale = 100.0f;

std::string activeSceneName(engine::World& world) {
    const engine::SceneInfo* scene = world.scene(world.activeScene());
    // Without an active scene the name is empty, and getCurrentScene answers success with empty
    // text.
    return scene ? scene->name : std::string();
}

// Polls the load, then 10 frames, the tagger's scan and 0.3 s of game time.
engine::Routine settleAfterLoad(CorvaneCommandExecutor& executor, engine::AsyncOperation<int> load, Command command,
                                CorvaneCommandExecutor::Connection connection, std::string name, bool reload) {
    while (!load.isDone()) co_await engine::NextFrame{};
    // A finished load can still have failed, so this comes before the settling steps, which would
    // otherwise run on the old scene.
    if (!load.succeeded()) {
        executor.SendError(command, connection, "SCENE_LOAD_FAILED", "Failed to load scene '" + name + "': " + load.error());
        co_return;
    }
    // The scan tags what exists when it runs, so these frames give the new scene's scripts time to
    // create their objects first.
    for (int i = 0; i < 10; ++i) co_await engine::NextFrame{};
    // Looked up only after the load, because the scene change can remove or bring in a tagger.
    // Without one the scan is skipped and the command still succeeds.
    if (auto* tagger = executor.gameObject()->world().findObjectOfType<CorvaneRuntimeTagger>()) {
        int tagged = tagger->scanAndTagAll();
        engine::Log::info(kTag, engine::format(reload ? "Post-reload scan: tagged {0} objects." : "Post-load scan: tagged {0} objects.", tagged));
    }
    co_await engine::WaitSeconds{0.3f};
    engine::Log::info(kTag, reload ? std::string("Scene reloaded and ready.") : "Scene '" + name + "' loaded and ready.");
    executor.SendSuccess(command, connection);
}
} // namespace

std::optional<engine::Routine> SceneCommands::loadScene(CorvaneCommandExecutor& executor, const Command& command,
                                                        const Connection& connection) {
    // sceneName wins when both fields are filled.
    const std::string name = !command.sceneName.empty() ? command.sceneName : command.text;
    if (name.empty()) {
        executor.SendError(command, connection, "MISSING_PARAM", "loadScene requires scene name in 'sceneName' or 'text' field");
        return std::nullopt;
    }
    engine::Log::info(kTag, "Loading scene: " + name);
    engine::SceneManager* scenes = engine::SceneManager::current();
    // Checked before loading, so that an unknown scene gets its own code instead of a general load
    // failure.
    if (!scenes || !scenes->locate(name)) {
        executor.SendError(command, connection, "SCENE_NOT_IN_BUILD", "Failed to load scene: " + name + ". Is it in Build Settings?");
        return std::nullopt;
    }
    engine::AsyncOperation<int> load;
    // An exception caught here becomes SCENE_LOAD_FAILED with the scene's name; left alone, it
    // would reach HandleCommand and be answered as INTERNAL_ERROR.
    try {
        load = scenes->loadSceneAsync(name);
    } catch (const std::exception& e) {
        executor.SendError(command, connection, "SCENE_LOAD_FAILED", "Failed to load scene '" + name + "': " + e.what());
        return std::nullopt;
    }
    return settleAfterLoad(executor, std::move(load), command, connection, name, false);
}

std::optional<engine::Routine> SceneCommands::reloadScene(CorvaneCommandExecutor& executor, const Command& command,
                                                          const Connection& connection) {
    // Read before the load starts, since the active scene can change while it runs.
    const std::string name = activeSceneName(executor.gameObject()->world());
    engine::Log::info(kTag, "Reloading scene: " + name);
    engine::SceneManager* scenes = engine::SceneManager::current();
    if (!scenes) return std::nullopt;
    return settleAfterLoad(executor, scenes->loadSceneAsync(name), command, connection, name, true);
}

void SceneCommands::getCurrentScene(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection) {
    const std::string name = activeSceneName(executor.gameObject()->world());
    engine::Log::info(kTag, "getCurrentScene: " + name);
    executor.SendSuccess(command, connection, name);
}

void SceneCommands::setTimeScale(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection) {
    // Not-a-number compares false here and reaches the next test, whose negated form is true for
    // it; a plain `> kMaxTimeScale` would let it through. 0 is accepted.
    if (command.floatValue < 0) {
        executor.SendError(command, connection, "INVALID_PARAM",
                           "Time scale cannot be negative: " + engine::shortestNumberText(command.floatValue));
        return;
    }
    // A frame's step is the time scale times its real time: past a hundred
    // (or not a number) the game's timers and physics stop meaning anything.
    if (!(command.floatValue <= kMaxTimeScale)) {
        executor.SendError(command, connection, "INVALID_PARAM",
                           "Time scale must be at most " + engine::shortestNumberText(kMaxTimeScale) + ": " +
                               engine::shortestNumberText(command.floatValue));
        return;
    }
    // Read before the change, and used only for the log line.
    const float old = engine::Time::timeScale();
    engine::Time::setTimeScale(command.floatValue);
    engine::Log::info(kTag, "setTimeScale: " + engine::shortestNumberText(old) + " -> " + engine::shortestNumberText(command.floatValue));
    executor.SendSuccess(command, connection, engine::shortestNumberText(command.floatValue));
}

} // namespace game::testing
