/*
 * Filters the shared showDialog and closeDialog events by id and turns a match into sound, input
 * blocking and a change of the content. Every instance hears every id, and dialogShown_ makes
 * repeated shows or closes harmless. ShowDialog and CloseDialog update that flag first and then
 * call animate, which picks the animator, the canvas group fade or a plain switch. A back press
 * does not hide the dialog directly but raises closeDialog, so other listeners hear it too. The
 * bus subscription lasts from start to destroy, while the back button is followed only between
 * enable and disable.
 */
#include "game/ui/DialogInstance.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/liveops/LiveOpsController.h"
#include "game/ui/UiStatics.h"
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

// Safe to repeat in either direction, which lets onDisable and onDestroy both call it with false.
// The flag is cleared even if the hub has gone, so the next enable can subscribe again.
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
    // A frame with no children is its own content and is switched directly. Otherwise the frame
    // stays on and only its first child changes.
    if (frame->childCount() == 0) {
        frame->setActive(active);
        return;
    }
    // A child cannot show under an inactive parent, so the frame is turned on first.
    if (!frame->activeSelf()) frame->setActive(true);
    frame->child(0)->setActive(active);
}

// The animated path: the frame's animator takes the trigger; a frame with a
// canvas group fades it in and out (the content goes off once faded);
// other frames switch their content at once.
void DialogInstance::animate(bool show, DialogIDs id) {
    engine::GameObject* frame = gameObject()->child(0);
    if (!playAnimation || !frame) {
        setContentActive(show);
        return;
    }
    if (auto* animator = frame->getComponent<engine::Animator>()) {
        if (!frame->activeSelf()) frame->setActive(true);
        animator->setTrigger(!show ? "CloseDialog" : id == DialogIDs::LevelDone ? levelDoneTrigger() : "ShowDialog");
        return;
    }
    auto* group = frame->getComponent<engine::CanvasGroup>();
    if (!group) {
        setContentActive(show);
        return;
    }
    // An earlier fade may still be running on this group; left alive, it would write alpha against
    // the new one.
    engine::Tweens::kill(*group);
    if (show) {
        setContentActive(true);
        group->alpha = 0;
        engine::Tweens::fade(*group, 1, kFadeSeconds).setUnscaled(true);
        return;
    }
    // The fade can outlive the dialog, so the callback holds a handle and tests it instead of
    // using this. It also rechecks dialogShown_: a dialog reopened within the 0.2 s must keep its
    // content on.
    engine::Handle<DialogInstance> self(this);
    engine::Tweens::fade(*group, 0, kFadeSeconds).setUnscaled(true).onComplete([self] {
        if (DialogInstance* d = self.get(); d && !d->dialogShown_) d->setContentActive(false);
    });
}

// The level-done dialog opens with the live event's leaderboard panel when the controller allows it.
const char* DialogInstance::levelDoneTrigger() {
    const LiveOpsController* liveOps = LiveOpsController::instance.get();
    return liveOps && liveOps->CanShowLevelDoneLeaderboardDialog() ? "ShowDialogWithLB" : "ShowDialogNoLB";
}

void DialogInstance::playSound(bool open, DialogIDs id) {
    SoundManager* sounds = SoundManager::instance.get();
    if (!sounds) return;
    // The wheel uses one sound for both directions, so it is handled before open and close part
    // ways.
    if (id == DialogIDs::SpinTheWheelDialog) return sounds->PlaySound(SoundItem::Wheel_Click_Enter_Exit);
    if (open) {
        if (id == DialogIDs::HelpDialog) return sounds->PlaySound(SoundItem::Enter_Gameplay_Help);
        if (id == DialogIDs::SettingsDialog) return sounds->PlaySound(SoundItem::Enter_Gameplay_Settings);
        return sounds->PlaySound(SoundItem::DialogOpen);
    }
    if (id == DialogIDs::SettingsDialog) return sounds->PlaySound(SoundItem::Exit_Gameplay_Settings);
    if (id == DialogIDs::HelpDialog) {
        // A close right after a hint or a skip is silent once.
        if (UiConstants::playHelpDialogCloseSound) sounds->PlaySound(SoundItem::Exit_Gameplay_Help);
        else UiConstants::playHelpDialogCloseSound = true;
        return;
    }
    sounds->PlaySound(SoundItem::DialogClose);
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
    // dialogDisabled stops only showing. CloseDialog does not test it, so a dialog disabled while
    // on screen can still be closed.
    if (dialogDisabled || id != dialogInstanceId || dialogShown_) return;
    if (id == DialogIDs::GamePlayMenu)
        if (AssetBar* bar = AssetBar::instance.get()) bar->ShowAssetBar();
    TellAudioShown(id);
    if (FirebaseCustomController::crashlyticsLogEnabled)
        engine::Log::info("Crashlytics", "dialogOpen_" + engine::enumName(id));
    // Set before the sound, blocking and animation, so a second show of the same id raised during
    // those steps returns at the guard above.
    dialogShown_ = true;
    if (playOpenSound) playSound(true, id);
    UIManager* ui = UIManager::instance.get();
    // When the shop is opened from gameplay, its toggleObjects are left as they are instead of
    // being switched on.
    const bool shopFromHud = id == DialogIDs::MainShopDialog && ui &&
                             ui->shopOpenedFrom == ButtonAction::ShopOpenedFrom::GamePlay;
    if (!shopFromHud)
        for (const auto& h : toggleObjects)
            if (engine::GameObject* o = h.get()) o->setActive(true);
    if (ui) {
        // Blocks are taken and released under the dialog's own id, so CloseDialog has to pass the
        // same id to the matching unblock calls.
        if (blockGameplay) ui->BlockGameplay(id);
        if (blockBook) ui->BlockBook(id);
    }
    animate(true, id);
}

void DialogInstance::CloseDialog(DialogIDs id) {
    if (id != dialogInstanceId || !dialogShown_) return;
    if (id == DialogIDs::GamePlayMenu) {
        if (AssetBar* bar = AssetBar::instance.get()) bar->HideAssetBar();
        if (MixerController* mixer = MixerController::instance.get()) mixer->GamePlayEnded();
    }
    // Has to be false before animate runs, because the fade's completion callback switches the
    // content off only when this flag is clear.
    dialogShown_ = false;
    if (playCloseSound) playSound(false, id);
    if (UIManager* ui = UIManager::instance.get()) {
        if (blockGameplay) ui->UnblockGameplay(id);
        if (blockBook) ui->UnblockBook(id);
    }
    animate(false, id);
    for (const auto& h : toggleObjects)
        if (engine::GameObject* o = h.get()) o->setActive(false);
}

void DialogInstance::OnBackButtonPressed() {
    if (!dialogShown_ || !controlEscapeButton) return;
    if (LoadingPanel* panel = LoadingPanel::instance.get(); panel && panel->uiLoaderActive()) return;
    UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    if (controlEscapeOnlyIfAlone && !ui->IsThisDialogOnlyActive(dialogInstanceId)) return;
    // The press is claimed last, after every other condition has passed, so a dialog that is not
    // going to close leaves it for another listener.
    if (!UIManager::TakeBackPress()) return; // another dialog took this press
    // Copied before the close is raised, since handlers of that event may change the list or
    // remove this dialog.
    const std::vector<DialogIDs> next = openDialogsOnClose;
    ui->closeDialog.raise(dialogInstanceId);
    for (DialogIDs d : next) ui->showDialog.raise(d);
}

} // namespace game
