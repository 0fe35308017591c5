#pragma once
// The answers of the actions whose replay is not built yet: input (tap,
// swipe, press, hold, release, drag, pinch, rotate) and callMethod. None of
// them does anything, so none answers success: a missing target is
// "NOT_FOUND", a bad gesture "MISSING_PARAM", and otherwise the code that
// says no means of input (or no callable method) was there.

#include "game/testing/executor/CorvaneCommandExecutor.h"

namespace game::testing {

class InputCommands {
public:
    using Connection = CorvaneCommandExecutor::Connection;
    static void answer(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection);
    static void callMethod(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection);
};

} // namespace game::testing
