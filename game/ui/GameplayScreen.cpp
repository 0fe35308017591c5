#include "game/ui/GameplayScreen.h"

namespace game {

void GameplayScreen::awake() { instance = this; }

void GameplayScreen::onEnable() {
    if (!skipOnEnable) return;
    skipOnEnable = false;
    MiniGameOpen(isKeypadNext);
}

void GameplayScreen::EnableTutorialBtn() { tutorialEnabled = true; }

void GameplayScreen::MiniGameOpen(bool keypad) {
    miniGameMode = true;
    keypadMode = keypad;
}

void GameplayScreen::MiniGameClose(bool keepMode) {
    if (keepMode) return;
    miniGameMode = false;
    keypadMode = false;
}

} // namespace game
