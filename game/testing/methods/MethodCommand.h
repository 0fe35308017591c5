#pragma once
// callMethod: runs one operation of a method registry by `targetType` and
// `methodName` with `methodArgs` as texts, and answers its data (empty when
// it returns nothing) or an error: MISSING_PARAM, TYPE_NOT_FOUND,
// METHOD_NOT_FOUND, NOT_MONOBEHAVIOUR, INSTANCE_NOT_FOUND, INVOCATION_ERROR
// (a bad argument or the operation failed), INTERNAL_ERROR for a name two
// operations share, or the operation's own code.

#include "game/testing/executor/CorvaneCommandExecutor.h"
#include "game/testing/methods/MethodRegistry.h"

namespace game::testing {

class MethodCommand {
public:
    using Connection = CorvaneCommandExecutor::Connection;
    static void callMethod(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection,
                           const MethodRegistry& registry);
};

} // namespace game::testing
