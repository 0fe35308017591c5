/*
 * Records a yes twice, in the settings store for later and in Constants for the running game, then
 * closes the dialog.
 */
#include "game/ui/DisableStoryDialog.h"

#include "engine/services/SettingsStore.h"
#include "game/EngineAccess.h"
#include "game/Constants.h"
#include "game/ui/UIManager.h"

namespace game {

void DisableStoryDialog::YesButton() {
    settingsStore().setString(kDialogsDisabledKey, "aaa");
    Constants::storyDialogsEnabled = false;
    UIManager::Close(DialogIDs::DisableStoryDialog);
}

} // namespace game
