#pragma once
// The answer of callMethod, which is not built yet: it calls nothing, so it
// never answers success ("MISSING_PARAM" or "METHOD_NOT_FOUND").

#include "game/testing/executor/CorvaneCommandExecutor.h"

namespace game::testing {

class InputCommands {
public:
    using Connection = CorvaneCommandExecutor::Connection;
    static void callMethod(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection);
};

} // namespace game::testing
