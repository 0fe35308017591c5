#pragma once
// The executor's "pointerMove": moves the mouse, no button down, to a
// tagged object's touch point or to (positionX, positionY), and answers a
// frame later, once the game has seen the mouse there. Hover effects (the
// hover cursor) follow it; nothing is pressed. NOT_FOUND for an unknown
// object, NO_INPUT_METHOD without an input system.

#include "game/testing/executor/CorvaneCommandExecutor.h"

#include <optional>

namespace game::testing {

class PointerMoveReplay {
public:
    static std::optional<engine::Routine> move(CorvaneCommandExecutor& executor, const Command& command,
                                               const CorvaneCommandExecutor::Connection& connection);
};

} // namespace game::testing
