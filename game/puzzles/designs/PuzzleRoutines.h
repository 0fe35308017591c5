#pragma once
// Routines the puzzle controllers start on themselves: a block of the back
// button held for some seconds, and a finish some seconds away.

#include "engine/core/Routine.h"

#include <string>

namespace game {
class MiniGameInputController;
class OnceFinishedController;
}

namespace game::puzzle {

// Blocks `name` on `controller`, waits `seconds`, unblocks it.
engine::Routine blockFor(MiniGameInputController& controller, std::string name, float seconds);
// Finishes `controller` after `seconds`.
engine::Routine finishAfter(OnceFinishedController& controller, float seconds);

} // namespace game::puzzle
