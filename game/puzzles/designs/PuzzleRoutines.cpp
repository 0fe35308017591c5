#include "game/puzzles/designs/PuzzleRoutines.h"

#include "game/puzzles/designs/OnceFinishedController.h"

namespace game::puzzle {

engine::Routine blockFor(MiniGameInputController& controller, std::string name, float seconds) {
    controller.BlockAnimation(name);
    co_await engine::WaitSeconds{seconds};
    controller.UnblockAnimation(name);
}

engine::Routine finishAfter(OnceFinishedController& controller, float seconds) {
    co_await engine::WaitSeconds{seconds};
    controller.Finish();
}

} // namespace game::puzzle
