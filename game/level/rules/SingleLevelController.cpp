#include "game/level/rules/SingleLevelController.h"

namespace game {

void SingleLevelController::awake() { instance = this; }

} // namespace game
