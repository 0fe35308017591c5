/*
 * Ties the system back button to a rating dialog while that dialog is enabled. Enabling
 * subscribes, disabling or destroying unsubscribes, and a press must pass two checks before the
 * subclass's onBackButton runs.
 */
#include "game/ui/rating/RateDialogBase.h"

#include "game/level/LevelOrder.h"
#include "game/room/input/InputManager.h"
#include "game/ui/UIManager.h"

namespace game {

void RateDialogBase::onEnable() { listen(true); }

void RateDialogBase::onDisable() { listen(false); }

void RateDialogBase::onDestroy() { listen(false); }

void RateDialogBase::listen(bool on) {
    InputManager* hub = InputManager::instance.get();
    // Without an InputManager nothing is subscribed and listening_ stays false, so the next enable
    // tries again.
    if (on && !listening_ && hub) {
        hub->systemBackButton.add(this, &RateDialogBase::backPressed);
        // The flag makes repeated calls harmless: onDisable followed by onDestroy unsubscribes
        // once.
        listening_ = true;
    } else if (!on && listening_) {
        if (hub) hub->systemBackButton.removeAll(this);
        listening_ = false;
    }
}

void RateDialogBase::backPressed() {
    // isOpen is tested first, so a dialog that is not open does not take the press from another.
    if (!isOpen() || !UIManager::TakeBackPress()) return;
    onBackButton();
}

bool RateDialogBase::isOpen() const {
    const UIManager* ui = UIManager::instance.get();
    return !ui || ui->IsThisDialogActive(dialogId());
}

void RateDialogBase::continueLevelFlow() {
    if (LevelOrder* order = LevelOrder::instance.get()) order->LevelCompletedDialogClosed();
}

} // namespace game
