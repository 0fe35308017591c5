#include "game/hints/HintHandController.h"

namespace game {

void HintHandController::awake() { instance = this; }

void HintHandController::Setup() { levelFinishedBlock = false; }

void HintHandController::LevelFinished() { levelFinishedBlock = true; }

} // namespace game
