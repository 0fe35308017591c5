/*
 * Reveals the skip button on a tap and passes a skip on to the settings dialog, which does the
 * closing.
 */
#include "game/story/dialogue/IntroCanvas.h"

#include "game/ui/UIManager.h"
#include "game/ui/settings/MainSettingsDialog.h"

namespace game {

void IntroCanvas::IntroVideoClicked() {
    // A tap that is not allowed is not remembered either.
    if (!canShowSkipButton) return;
    if (engine::GameObject* button = skipBtn.get()) button->setActive(true);
    clickedIntro = true;
}

void IntroCanvas::SkipIntro() {
    if (!UIManager::instance) return;
    if (MainSettingsDialog* settings = MainSettingsDialog::instance.get()) settings->CloseIntro();
}

} // namespace game
