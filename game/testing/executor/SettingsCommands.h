#pragma once
// setPlayerPref and getPlayerPref on the engine's settings store. A write
// whose `text` is "int" or "float" stores `intValue` or `floatValue` (0
// too); otherwise it stores text when `value` is non-empty, else the integer when `intValue` is
// not 0, else the float when `floatValue` is not 0, else the empty text, and
// is saved before the answer. A read answers the stored value as text in its
// own type. Only the store's three value types exist: nothing else is
// reachable by these commands.

#include "game/testing/executor/CorvaneCommandExecutor.h"

namespace game::testing {

class SettingsCommands {
public:
    using Connection = CorvaneCommandExecutor::Connection;
    static void setPlayerPref(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection);
    static void getPlayerPref(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection);
};

} // namespace game::testing
