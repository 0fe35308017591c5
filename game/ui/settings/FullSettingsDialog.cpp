/*
 * Carries the behaviour shared by the two full settings screens. A toggle first changes the state
 * through SettingsSwitches, then redraws its indicator pair from the owner's flag. Difficulty
 * takes another path: setDifficulty stores it here, and RefreshDifficulty reads it back for the
 * labels. Buttons that lead to another dialog close MainSettings before they show it.
 */
#include "game/ui/settings/FullSettingsDialog.h"

#include "game/EngineAccess.h"
#include "game/Constants.h"
#include "game/level/audio/SoundManager.h"
#include "game/startup/save/CloudSavedGames.h"
#include "game/ui/UIManager.h"
#include "game/level/audio/VibrationController.h"
#include "game/ui/presentation/ResolutionController.h"
#include "game/ui/settings/IndicatorPair.h"
#include "game/ui/settings/SettingsSwitches.h"

namespace game {

void FullSettingsDialog::onEnable() {
    RefreshSwitches();
    // Without a ResolutionController the pair is drawn once by RefreshSwitches and then follows no
    // event.
    if (ResolutionController* screen = ResolutionController::instance.get())
        screen->fullscreenModeChanged.add(this, &FullSettingsDialog::FullscreenModeChanged);
}

void FullSettingsDialog::onDisable() {
    // Undoes the add in onEnable; without it a disabled dialog would stay subscribed.
    if (ResolutionController* screen = ResolutionController::instance.get())
        screen->fullscreenModeChanged.remove(this, &FullSettingsDialog::FullscreenModeChanged);
}

// Difficulty is left out, so a subclass that shows it calls RefreshDifficulty in its own onEnable.
void FullSettingsDialog::RefreshSwitches() {
    IndicatorPair::Show(soundOn, soundOff, SoundManager::soundOn);
    IndicatorPair::Show(musicOn, musicOff, SoundManager::musicOn);
    IndicatorPair::Show(vibrationOn, vibrationOff, VibrationController::vibrationOn);
    FullscreenModeChanged();
}

void FullSettingsDialog::RefreshDifficulty() {
    // The stored value replaces whatever the flag held; a missing key reads as 0 and so means
    // normal.
    Constants::easyModeOn = settingsStore().getInt(SoundManager::kEasyModeKey, 0) == 1;
    IndicatorPair::Show(easyDiff, normalDiff, Constants::easyModeOn);
    IndicatorPair::Show(easyDiffCheck, normalDiffCheck, Constants::easyModeOn);
}

void FullSettingsDialog::ToggleSound() {
    SettingsSwitches::ToggleSound();
    IndicatorPair::Show(soundOn, soundOff, SoundManager::soundOn);
}

void FullSettingsDialog::ToggleMusic() {
    SettingsSwitches::ToggleMusic();
    IndicatorPair::Show(musicOn, musicOff, SoundManager::musicOn);
}

void FullSettingsDialog::ToggleVibration() {
    SettingsSwitches::ToggleVibration();
    IndicatorPair::Show(vibrationOn, vibrationOff, VibrationController::vibrationOn);
}

void FullSettingsDialog::ToggleFullscreen() {
    SettingsSwitches::ToggleFullscreen();
    // Redrawn directly, since the event reaches this dialog only where a ResolutionController
    // exists.
    FullscreenModeChanged();
}

// Serves both as the event's handler and as a plain redraw; it takes no value and asks for the
// current mode itself.
void FullSettingsDialog::FullscreenModeChanged() {
    IndicatorPair::Show(fullscreenOn, fullscreenOff, ResolutionController::isFullscreen());
}

// The panel is closed again by DiffPanelClicked, which changes nothing, or by setDifficulty after
// a choice.
void FullSettingsDialog::DifficultyButton() { IndicatorPair::SetActive(diffPanel, true); }

void FullSettingsDialog::DiffPanelClicked() { IndicatorPair::SetActive(diffPanel, false); }

void FullSettingsDialog::EasyClicked() { setDifficulty(true); }

void FullSettingsDialog::NormalClicked() { setDifficulty(false); }

void FullSettingsDialog::setDifficulty(bool easy) {
    Constants::easyModeOn = easy;
    // Must be stored before RefreshDifficulty, which reloads the flag from the store. If easy were
    // chosen over a stored 0 without this write, the flag would fall back to normal.
    settingsStore().setInt(SoundManager::kEasyModeKey, easy ? 1 : 0);
    RefreshDifficulty();
    IndicatorPair::SetActive(diffPanel, false);
}

void FullSettingsDialog::Credits() {
    UIManager::Close(DialogIDs::MainSettings);
    UIManager::Show(DialogIDs::CreditsInfoDialog);
}

void FullSettingsDialog::ResetProgress() {
    UIManager::Close(DialogIDs::MainSettings);
    UIManager::Show(DialogIDs::ResetProgressDialog);
}

void FullSettingsDialog::ShowIntro() {
    UIManager::Close(DialogIDs::MainSettings);
    // Set before Show, so the flag is already true when the intro opens.
    Constants::introFromSettings = true;
    UIManager::Show(DialogIDs::IntroDummyDialog);
}

// review_ is a member, so the flow object outlives this call.
void FullSettingsDialog::RateGame() { gameDetails.RateTheGame(review_, true); }

void FullSettingsDialog::PrivacyPolicy() { gameDetails.OpenPrivacy(); }

void FullSettingsDialog::MoreGames() { gameDetails.MoreGames(); }

void FullSettingsDialog::SaveProgress() {
    // Without a CloudSavedGames the click does nothing; LoadProgress behaves the same way.
    if (CloudSavedGames* cloud = CloudSavedGames::instance.get()) cloud->SaveGameProgress();
}

void FullSettingsDialog::LoadProgress() {
    if (CloudSavedGames* cloud = CloudSavedGames::instance.get()) cloud->LoadGameProgress();
}

} // namespace game
