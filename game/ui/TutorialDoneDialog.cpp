/*
 * Enabling shows the reward, quiets the music, hooks the back button and schedules the sign-in;
 * disabling unhooks the button and either reports the tutorial or starts the sign-in early. That
 * choice hangs on logInStarted_, which is reset on each enable and set when the delayed call
 * fires.
 */
#include "game/ui/TutorialDoneDialog.h"

#include "engine/ui/UiText.h"
#include "game/EngineAccess.h"
#include "game/economy/EconomyManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/audio/MixerController.h"
#include "game/room/input/InputManager.h"
#include "game/startup/GameServicesController.h"

namespace game {

void TutorialDoneDialog::onEnable() {
    shown_ = true;
    logInStarted_ = false;
    if (engine::UiText* label = rewardLabel.get()) label->text = "+" + std::to_string(tutorialRewardItem.firstAmount());
    engine::SettingsStore& store = settingsStore();
    if (store.getInt(kRewardGrantedKey, 0) != 1) {
        if (EconomyManager* economy = EconomyManager::instance.get())
            economy->RewardItem(tutorialRewardItem, "free", "level_complete");
        store.setInt(kRewardGrantedKey, 1);
        store.save();
    }
    if (InputManager* input = InputManager::instance.get()) input->systemBackButton.add(this, &TutorialDoneDialog::CloseDialog);
    if (MixerController* mixer = MixerController::instance.get()) mixer->BlockMusicForSeconds(3.5f);
    invoke("LogInToGameServices", 4.0f);
}

void TutorialDoneDialog::onDisable() {
    // A disable without an enable before it is ignored, so the mixer and the services hear nothing
    // of a dialog that was not shown.
    if (!shown_) return;
    shown_ = false;
    if (MixerController* mixer = MixerController::instance.get()) mixer->LevelDoneActive(false);
    if (InputManager* input = InputManager::instance.get()) input->systemBackButton.remove(this, &TutorialDoneDialog::CloseDialog);
    GameServicesController* services = GameServicesController::instance.get();
    // Closed after 2 s, the pending call is cancelled and the sign-in starts here; closed after 6
    // s, it has already been started, so the completion is reported instead.
    if (logInStarted_) {
        if (services) services->TutorialCompleted();
    } else {
        cancelInvoke("LogInToGameServices");
        if (services) services->Initialize();
    }
}

void TutorialDoneDialog::CloseDialog() {
    if (LevelOrder* order = LevelOrder::instance.get()) order->LevelCompletedDialogClosed();
}

void TutorialDoneDialog::LogInToGameServices() {
    logInStarted_ = true;
    if (GameServicesController* services = GameServicesController::instance.get()) services->Initialize();
}

} // namespace game
