/*
 * Moves the mouse to an object or a point and answers once the game has had frames to react. The
 * target and the input system are checked first, so an error is sent with nothing moved and no
 * routine returned. No adapter is consulted.
 */
#include "game/testing/replay/PointerMoveReplay.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/util/Format.h"
#include "game/testing/executor/ScreenPosition.h"
#include "game/testing/ids/CorvaneIdRegistry.h"
#include "game/testing/replay/ReplayPointer.h"

namespace game::testing {

std::optional<engine::Routine> PointerMoveReplay::move(CorvaneCommandExecutor& executor, const Command& command,
                                                       const CorvaneCommandExecutor::Connection& connection) {
    engine::Vec2 point{command.positionX, command.positionY};
    const std::string id = command.resolveTargetId();
    // An id takes precedence over the command's coordinates, and an unknown id is an error, not a
    // fallback to them.
    if (!id.empty()) {
        engine::GameObject* object = CorvaneIdRegistry::findById(id);
        if (!object) {
            executor.SendError(command, connection, "NOT_FOUND", "Object not found: " + id);
            return std::nullopt;
        }
        point = ScreenPosition::touchPoint(*object);
    }
    engine::InputSystem* input = ReplayPointer::input();
    if (!input) {
        executor.SendError(command, connection, "NO_INPUT_METHOD", "No input system to move the mouse");
        return std::nullopt;
    }
    input->injectMouseMove(point);
    const std::string line = engine::format("Replay pointer move at ({0:F0},{1:F0})", point.x, point.y);
    // The routine gets its data as by-value parameters, not captures, because the lambda object is
    // gone by the time the waits end.
    return [](CorvaneCommandExecutor& ex, Command c, CorvaneCommandExecutor::Connection k,
              std::string text) -> engine::Routine {
        // One frame applies the move, the next has run every hover check on it.
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        engine::Log::info("CorvaneUTester", text);
        ex.SendSuccess(c, k);
    }(executor, command, connection, line);
}

} // namespace game::testing
