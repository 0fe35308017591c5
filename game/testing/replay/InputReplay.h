#pragma once
// The executor's input actions: tap, press, hold, release, swipe, drag,
// pinch and rotate. Each goes to the current adapter's input replay when
// there is one; otherwise it becomes injected touches (ReplayPointer) that
// the game's input hub and the UI event system take as real input. Room
// objects (2D colliders, no UI handler) count real time and must have a
// collider under the point; UI objects need an event system and a UI
// graphic under the point. Whatever could not be delivered is answered as
// an error, never as success: NOT_FOUND, NO_INPUT_METHOD, NO_EVENT_SYSTEM,
// NOTHING_HIT, DESTROYED, MISSING_PARAM. Tap, swipe and drag wait for
// readiness first and settle before answering; the others do not.

#include "game/testing/executor/CorvaneCommandExecutor.h"

#include <optional>

namespace game::testing {

class InputReplay {
public:
    using Connection = CorvaneCommandExecutor::Connection;
    using Result = std::optional<engine::Routine>;

    static Result tap(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection);
    static Result press(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection);
    static Result hold(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection);
    static Result release(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection);
    static Result swipe(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection);
    static Result drag(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection);
    static Result pinch(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection);
    static Result rotate(CorvaneCommandExecutor& executor, const Command& command, const Connection& connection);
};

} // namespace game::testing
