/*
 * Guides the player's first use of a hint by pointing a hand at one button after another and
 * listening to their clicks. Enabling connects to the HUD's help button, the dialog-closed event
 * and, if it exists yet, the hint button; disabling disconnects them. hintStarted selects the
 * hand's target: the help position while false, the help dialog's text position once true.
 * HintClicked completes the step.
 */
#include "game/hints/CustomA1TutorialHintHandScript.h"

#include "engine/core/GameObject.h"
#include "game/analytics/EventLoggingController.h"
#include "game/hints/HintHandController.h"
#include "game/room/ClickEventObject.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/HelpDialog.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

void ftu(const char* step) {
    if (EventLoggingController* log = EventLoggingController::instance.get()) log->LogFtuEvent(step);
}

engine::Button* hintButtonOfHelpDialog() {
    HelpDialog* help = HelpDialog::instance.get();
    // The first entry of helpButtons is taken as the hint button, so reordering that list changes
    // what this step listens to.
    if (!help || help->helpButtons.empty()) return nullptr;
    engine::GameObject* o = help->helpButtons[0].get();
    return o ? o->getComponent<engine::Button>() : nullptr;
}

} // namespace

void CustomA1TutorialHintHandScript::onEnable() {
    running = this;
    if (GameplayScreen* hud = GameplayScreen::instance.get())
        if (engine::Button* b = hud->helpButton.get()) {
            helpButton_ = engine::Handle<engine::Button>(b);
            helpClick_ = b->onClick.add([this] { HelpButtonCliked(); });
        }
    if (UIManager* ui = UIManager::instance.get()) closed_ = ui->closeDialog.add([this](DialogIDs id) { CheckHelpClosed(id); });
    listenToHintButton();
}

void CustomA1TutorialHintHandScript::listenToHintButton() {
    // Called on enable and again on each help click, since the dialog may not exist at first. The
    // check prevents a double connection, yet connects anew if the earlier button is gone.
    if (hintClick_ && hintButton_) return;
    if (engine::Button* b = hintButtonOfHelpDialog()) {
        hintButton_ = engine::Handle<engine::Button>(b);
        hintClick_ = b->onClick.add([this] { HintClicked(); });
    }
}

void CustomA1TutorialHintHandScript::onDisable() {
    // Another instance may have taken over running by now; its mark must stay.
    if (running.get() == this) running = {};
    if (engine::Button* b = helpButton_.get()) b->onClick.remove(helpClick_);
    if (engine::Button* b = hintButton_.get()) b->onClick.remove(hintClick_);
    if (UIManager* ui = UIManager::instance.get()) ui->closeDialog.remove(closed_);
    helpClick_ = hintClick_ = closed_ = {};
    helpButton_ = {};
    hintButton_ = {};
}

void CustomA1TutorialHintHandScript::StartTutorialHandHint() {
    gameObject()->setActive(true);
    HintHandController* hand = HintHandController::instance.get();
    if (!hand) return;
    engine::GameObject* target = nullptr;
    if (!hintStarted) {
        if (GameplayScreen* hud = GameplayScreen::instance.get()) target = hud->helpMousePos.get();
    } else if (HelpDialog* help = HelpDialog::instance.get()) {
        target = help->textPos.get();
    }
    hand->ShowPointerClickOnPosition(target, true, true);
}

void CustomA1TutorialHintHandScript::HelpButtonCliked() {
    // Set before StartTutorialHandHint(), which would otherwise point at the help button again.
    hintStarted = true;
    ftu("ftu1_016_help_menu_opened");
    listenToHintButton();
    StartTutorialHandHint();
}

void CustomA1TutorialHintHandScript::CheckHelpClosed(DialogIDs id) {
    // Only the flag changes; the hand moves at the next StartTutorialHandHint().
    if (id == DialogIDs::HelpDialog) hintStarted = false;
}

void CustomA1TutorialHintHandScript::HintClicked() {
    ftu("ftu1_017_hint_used");
    if (HintHandController* hand = HintHandController::instance.get()) hand->StopHint();
    // The click is sent while the object is still active; deactivation comes last.
    if (ClickEventObject* click = gameObject()->getComponent<ClickEventObject>()) click->ForceClick();
    gameObject()->setActive(false);
}

} // namespace game
