#pragma once
// Routines the puzzle controllers start on themselves: a block of the back
// button held for some seconds, a finish some seconds away, and a timed
// blend.

#include "engine/core/Routine.h"

#include <functional>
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
// Each frame while the elapsed time is at most `seconds` as the frame begins,
// `apply` gets clamp(elapsed / seconds, 0, 1), then the elapsed time grows by
// the frame time; at the end `apply` gets 1.
engine::Routine blendOver(float seconds, std::function<void(float)> apply);

} // namespace game::puzzle
