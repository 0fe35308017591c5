#include "game/ui/GameplayScreen.h"

namespace game {

void GameplayScreen::awake() { instance = this; }

void GameplayScreen::EnableTutorialBtn() { tutorialEnabled = true; }

} // namespace game
