/*
 * Mutes the music while the dialog is enabled and ends the intro by a delayed call. onEnable and
 * onDisable are a pair sharing musicWasOn, and CloseIntro picks the next screen from
 * isFromSettings.
 */
#include "game/ui/IntroDummyDialog.h"

#include "game/level/audio/MixerController.h"
#include "game/level/audio/SoundManager.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

void setMusic(bool on) {
    SoundManager::musicOn = on;
    if (MixerController* mixer = MixerController::instance.get()) mixer->SoundSettingsChanged();
}

} // namespace

void IntroDummyDialog::onEnable() {
    // Read before muting, because setMusic overwrites the flag that onDisable has to bring back.
    musicWasOn = SoundManager::musicOn;
    if (musicWasOn) setMusic(false);
    invoke("CloseIntro", kIntroSeconds);
}

void IntroDummyDialog::onDisable() {
    cancelInvoke("CloseIntro");
    if (musicWasOn) setMusic(true);
}

void IntroDummyDialog::CloseIntro() {
    if (isFromSettings) {
        UIManager::Close(DialogIDs::IntroDummyDialog);
        UIManager::Show(DialogIDs::MainSettings);
        return;
    }
    if (UIManager* ui = UIManager::instance.get()) ui->ContinueAfterIntro();
    UIManager::Close(DialogIDs::IntroDummyDialog);
}

} // namespace game
