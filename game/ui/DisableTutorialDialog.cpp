/*
 * Stores isDiaryButtonActive as 1, the value GameplayScreen tests on entry, and clears the running
 * tutorial flag before stopping the hint hand.
 */
#include "game/ui/DisableTutorialDialog.h"

#include "engine/services/SettingsStore.h"
#include "game/EngineAccess.h"
#include "game/hints/HintHandController.h"
#include "game/Constants.h"
#include "game/ui/LevelDoneDialog.h"

namespace game {

void DisableTutorialDialog::DisableTutorial() {
    settingsStore().setInt("isDiaryButtonActive", 1);
    LevelDoneDialog::showTutorialFinished = true;
    Constants::tutorialActive = false;
    if (HintHandController* hand = HintHandController::instance.get()) hand->StopHint();
}

} // namespace game
