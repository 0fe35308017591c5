#pragma once
// Scene and time commands: loadScene and reloadScene (routines that answer
// once the scene is loaded, 10 frames have run, the tagger has scanned and
// 0.3 s of game time have passed), getCurrentScene and setTimeScale.

#include "game/testing/executor/CorvaneCommandExecutor.h"

#include <optional>

namespace game::testing {

class SceneCommands {
public:
    using Connection = CorvaneCommandExecutor::Connection;
    static std::optional<engine::Routine> loadScene(CorvaneCommandExecutor& executor, const Command& command,
                                                    const Connection& connection);
    static std::optional<engine::Routine> reloadScene(CorvaneCommandExecutor& executor, const Command& command,
                                                      const Connection& connection);
    static void getCurrentScene(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection);
    static void setTimeScale(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection);
};

} // namespace game::testing
