/*
 * Extends the shared settings screen with rows whose visibility is worked out from global flags on
 * each showing, so a change to those flags while the screen is open appears at the next one. The
 * story flag is inverted: it says disabled, so the on and off pair is drawn from its negation.
 */
#include "game/ui/settings/MainSettingsDialog.h"

#include "game/EngineAccess.h"
#include "game/Constants.h"
#include "game/localization/LanguageManager.h"
#include "game/startup/GDPRController.h"
#include "game/startup/GameServicesController.h"
#include "game/CheatAccess.h"
#include "game/ui/UIManager.h"
#include "game/ui/settings/IndicatorPair.h"
#include "game/ui/settings/SettingsSwitches.h"

namespace game {

void MainSettingsDialog::start() {
    instance = this;
    if (GameServicesController* services = GameServicesController::instance.get()) services->Initialize();
}

void MainSettingsDialog::onEnable() {
    RefreshDifficulty();
    IndicatorPair::SetActive(storyButton, Constants::storyEnabled);
    FullSettingsDialog::onEnable();
    IndicatorPair::Show(storyOn, storyOff, !Constants::storyDisabledByUser);
    IndicatorPair::SetActive(manageConsentButton, GDPRController::isFormAvailable() && Constants::revoke_consent_settings_required);
    const bool cheats = Constants::isTestAds && CheatAccess::enabled();
    IndicatorPair::SetActive(cheatBtn, cheats);
    IndicatorPair::SetActive(cheatNewSpecialOfferBtn, cheats);
}

void MainSettingsDialog::Language() {
    if (LanguageManager* manager = LanguageManager::instance.get()) {
        // With a manager the change of dialogs is left to it; without one the code below makes the
        // change and preloads nothing.
        manager->LoadAllFonts();
        return;
    }
    UIManager::Close(DialogIDs::MainSettings);
    UIManager::Show(DialogIDs::ChooseLanguageDialog);
}

void MainSettingsDialog::ManageConsentClick() { GDPRController::ShowFormFromSettings(); }

void MainSettingsDialog::ToggleStory() {
    // The old state is kept because it picks the store action below. If the story was off, the
    // flag becomes false, the key is deleted and storyOn shows.
    const bool wasOff = Constants::storyDisabledByUser;
    Constants::storyDisabledByUser = !wasOff;
    if (wasOff) settingsStore().deleteKey(kStoryKey);
    else settingsStore().setString(kStoryKey, "sss");
    // Both directions log the same event name, with no state passed along.
    SettingsSwitches::LogEvent(kStoryEvent);
    IndicatorPair::Show(storyOn, storyOff, !Constants::storyDisabledByUser);
}

} // namespace game
