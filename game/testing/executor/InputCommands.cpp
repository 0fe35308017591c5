#include "game/testing/executor/InputCommands.h"

#include "game/testing/ids/CorvaneIdRegistry.h"

namespace game::testing {

namespace {
const char* const kNoInputMethod = "No adapter, no EventSystem handler, and no Input System available";
const char* const kNoEventSystem = "No EventSystem found and no adapter available";

bool isGesture(const std::string& action) { return action == "pinch" || action == "rotate"; }
bool isSweep(const std::string& action) { return action == "swipe" || action == "drag"; }
} // namespace

void InputCommands::answer(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection) {
    const std::string& action = command.action;
    if (isGesture(action)) {
        if (command.gesture.touchPoints.size() != 2)
            executor.SendError(command, connection, "MISSING_PARAM", action + " requires gesture with 2 touch points");
        else
            executor.SendError(command, connection, "NO_INPUT_METHOD", kNoInputMethod);
        return;
    }
    const std::string id = command.resolveTargetId();
    // A tap always names its target; the others only may, and swipe never needs it.
    const bool checkTarget = action == "tap" || (action != "swipe" && !id.empty());
    if (checkTarget && !CorvaneIdRegistry::findById(id)) {
        executor.SendError(command, connection, "NOT_FOUND", "Object not found: " + id);
        return;
    }
    if (action == "drag" && !command.endObjectId.empty() && !CorvaneIdRegistry::findById(command.endObjectId)) {
        executor.SendError(command, connection, "NOT_FOUND",
                           "Drop target not found: " + command.endObjectId + " (drag source resolved OK)");
        return;
    }
    if (isSweep(action))
        executor.SendError(command, connection, "NO_EVENT_SYSTEM", kNoEventSystem);
    else
        executor.SendError(command, connection, "NO_INPUT_METHOD", kNoInputMethod);
}

void InputCommands::callMethod(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection) {
    if (command.targetType.empty()) {
        executor.SendError(command, connection, "MISSING_PARAM", "callMethod requires 'targetType'");
        return;
    }
    if (command.methodName.empty()) {
        executor.SendError(command, connection, "MISSING_PARAM", "callMethod requires 'methodName'");
        return;
    }
    executor.SendError(command, connection, "METHOD_NOT_FOUND",
                       "Method '" + command.methodName + "' not found on type '" + command.targetType + "'");
}

} // namespace game::testing
