/*
 * Adds the difficulty to what is refreshed on showing, and swaps this screen for the language list
 * directly.
 */
#include "game/ui/settings/BookMainSettingsDialog.h"

#include "game/ui/UIManager.h"

namespace game {

void BookMainSettingsDialog::onEnable() {
    FullSettingsDialog::onEnable();
    RefreshDifficulty();
}

void BookMainSettingsDialog::Language() {
    UIManager::Close(DialogIDs::MainSettings);
    UIManager::Show(DialogIDs::ChooseLanguageDialog);
}

} // namespace game
