/*
 * Answers callMethod with an error on every path: an empty targetType is reported before an empty
 * methodName, and when both are given they are only echoed in the METHOD_NOT_FOUND message,
 * without any lookup.
 */
#include "game/testing/executor/InputCommands.h"

#include "game/testing/ids/CorvaneIdRegistry.h"

namespace game::testing {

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
