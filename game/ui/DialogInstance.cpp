#include "game/ui/DialogInstance.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/level/LevelManager.h"
#include "game/level/audio/MixerController.h"
#include "game/level/audio/SoundManager.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/input/InputManager.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

namespace game {

void DialogInstance::start() {
    UIManager* ui = UIManager::instance.get();
    if (!ui) {
        engine::Log::error("DialogInstance", "UIManager null");
        return;
    }
    ui->showDialog.add(this, &DialogInstance::ShowDialog);
    ui->closeDialog.add(this, &DialogInstance::CloseDialog);
    subscribed_ = true;
    // A dialog opened before this one started (the first screen) still shows.
    if (ui->IsThisDialogActive(dialogInstanceId)) ShowDialog(dialogInstanceId);
}

void DialogInstance::onEnable() { listenToBackButton(true); }

void DialogInstance::onDisable() { listenToBackButton(false); }

void DialogInstance::onDestroy() {
    listenToBackButton(false);
    if (!subscribed_) return;
    if (UIManager* ui = UIManager::instance.get()) {
        ui->showDialog.removeAll(this);
        ui->closeDialog.removeAll(this);
    }
}

void DialogInstance::listenToBackButton(bool on) {
    InputManager* hub = InputManager::instance.get();
    if (on && !backSubscribed_ && hub) {
        hub->systemBackButton.add(this, &DialogInstance::OnBackButtonPressed);
        backSubscribed_ = true;
    } else if (!on && backSubscribed_) {
        if (hub) hub->systemBackButton.removeAll(this);
        backSubscribed_ = false;
    }
}

void DialogInstance::setContentActive(bool active) {
    engine::GameObject* frame = gameObject()->child(0);
    if (!frame) return;
    if (frame->childCount() == 0) {
        frame->setActive(active);
        return;
    }
    if (!frame->activeSelf()) frame->setActive(true);
    frame->child(0)->setActive(active);
}

// The HUD starts the level's music and the gameplay mix; the menu its music.
void DialogInstance::TellAudioShown(DialogIDs id) {
    if (id == DialogIDs::MainMenu) {
        if (SoundManager* sounds = SoundManager::instance.get()) sounds->MainMenuStarted();
        return;
    }
    if (id != DialogIDs::GamePlayMenu) return;
    LevelManager* levels = LevelManager::instance.get();
    if (SoundManager* sounds = SoundManager::instance.get(); sounds && levels) sounds->EnteredLevel(levels->singleLevel);
    if (MixerController* mixer = MixerController::instance.get()) mixer->GamePlayStarted();
}

void DialogInstance::ShowDialog(DialogIDs id) {
    if (dialogDisabled || id != dialogInstanceId || dialogShown_) return;
    if (id == DialogIDs::GamePlayMenu)
        if (AssetBar* bar = AssetBar::instance.get()) bar->ShowAssetBar();
    TellAudioShown(id);
    dialogShown_ = true;
    for (const auto& h : toggleObjects)
        if (engine::GameObject* o = h.get()) o->setActive(true);
    if (UIManager* ui = UIManager::instance.get()) {
        if (blockGameplay) ui->BlockGameplay(id);
        if (blockBook) ui->BlockBook(id);
    }
    setContentActive(true);
}

void DialogInstance::CloseDialog(DialogIDs id) {
    if (id != dialogInstanceId || !dialogShown_) return;
    if (id == DialogIDs::GamePlayMenu) {
        if (AssetBar* bar = AssetBar::instance.get()) bar->HideAssetBar();
        if (MixerController* mixer = MixerController::instance.get()) mixer->GamePlayEnded();
    }
    dialogShown_ = false;
    if (UIManager* ui = UIManager::instance.get()) {
        if (blockGameplay) ui->UnblockGameplay(id);
        if (blockBook) ui->UnblockBook(id);
    }
    setContentActive(false);
    for (const auto& h : toggleObjects)
        if (engine::GameObject* o = h.get()) o->setActive(false);
}

void DialogInstance::OnBackButtonPressed() {
    if (!dialogShown_ || !controlEscapeButton) return;
    if (LoadingPanel* panel = LoadingPanel::instance.get(); panel && panel->uiLoaderActive()) return;
    UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    if (controlEscapeOnlyIfAlone && !ui->IsThisDialogOnlyActive(dialogInstanceId)) return;
    const std::vector<DialogIDs> next = openDialogsOnClose;
    ui->closeDialog.raise(dialogInstanceId);
    for (DialogIDs d : next) ui->showDialog.raise(d);
}

} // namespace game
