/*
 * Runs the small settings panel over the room. onEnable and onDisable mirror each other: one hides
 * the HUD button and subscribes to the window mode, the other brings the button back and
 * unsubscribes. Toggles change the state through SettingsSwitches and then redraw their pair,
 * while the remaining buttons hand over to LevelOrder or UIManager.
 */
#include "game/ui/settings/SettingsDialog.h"

#include "game/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/level/audio/SoundManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/presentation/ResolutionController.h"
#include "game/ui/settings/IndicatorPair.h"
#include "game/ui/settings/SettingsSwitches.h"

#include <cstdio>

namespace game {

void SettingsDialog::onEnable() {
    IndicatorPair::SetActive(settingsButton, false);
    refresh();
    if (ResolutionController* screen = ResolutionController::instance.get())
        screen->fullscreenModeChanged.add(this, &SettingsDialog::FullscreenModeChanged);
}

void SettingsDialog::onDisable() {
    IndicatorPair::SetActive(settingsButton, true);
    if (ResolutionController* screen = ResolutionController::instance.get())
        screen->fullscreenModeChanged.remove(this, &SettingsDialog::FullscreenModeChanged);
}

// Needed on each showing, because the same flags can be changed from the full settings while this
// panel is closed.
void SettingsDialog::refresh() {
    IndicatorPair::Show(soundOn, soundOff, SoundManager::soundOn);
    IndicatorPair::Show(musicOn, musicOff, SoundManager::musicOn);
    FullscreenModeChanged();
}

void SettingsDialog::ToggleSound() {
    SettingsSwitches::ToggleSound();
    IndicatorPair::Show(soundOn, soundOff, SoundManager::soundOn);
}

// The method is given by name, so renaming ToggleSound means changing this string too.
void SettingsDialog::ToggleSoundWithDelay(float delay) { invoke("ToggleSound", delay); }

void SettingsDialog::ToggleMusic() {
    SettingsSwitches::ToggleMusic();
    IndicatorPair::Show(musicOn, musicOff, SoundManager::musicOn);
}

void SettingsDialog::ToggleFullscreen() {
    SettingsSwitches::ToggleFullscreen();
    // Redraws without waiting for the event, which is subscribed only when a ResolutionController
    // exists.
    FullscreenModeChanged();
}

void SettingsDialog::FullscreenModeChanged() {
    IndicatorPair::Show(fullscreenOn, fullscreenOff, ResolutionController::isFullscreen());
}

void SettingsDialog::HomeButtonClicked() {
    // Without a LevelOrder the click does nothing.
    if (LevelOrder* order = LevelOrder::instance.get()) order->ExitNotFinishedLevel();
}

void SettingsDialog::OpenMainSettings() {
    UIManager::Close(DialogIDs::SettingsDialog);
    UIManager::Show(DialogIDs::MainSettings);
}

void SettingsDialog::OpenQuitDialog() {
    UIManager::Close(DialogIDs::SettingsDialog);
    UIManager::Show(DialogIDs::QuitGameDialog);
}

void SettingsDialog::OpenEvidenceFromGameplay() {
    Constants::evidenceDialogFromHeader = true;
    const LevelOrder* order = LevelOrder::instance.get();
    char level[16];
    // The index counts from 0 but is reported from 1, padded to three digits: index 6 gives "007".
    // Without a LevelOrder the text is "000", which stays distinct from the first level's "001".
    // The buffer has room for any 32-bit number, sign and terminator included.
    std::snprintf(level, sizeof level, "%03d", order ? order->GetCurrentLevelIndex() + 1 : 0);
    SettingsSwitches::LogEvent(kEvidenceEvent, {{"events_placement", std::string("help")}, {"level_index", std::string(level)}});
}

} // namespace game
