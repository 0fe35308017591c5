/*
 * Closes the second invitation on a join, a decline or a back press, and listens for the back
 * button only between onEnable and onDisable. The base class's hint hold is taken before the
 * listener is added and given back after it is removed.
 */
#include "game/liveops/LiveOpsEnteranceBackupDialog.h"

#include "game/liveops/LiveOpsEnteranceDialog.h"
#include "game/room/input/InputManager.h"
#include "game/ui/UIManager.h"

namespace game {

void LiveOpsEnteranceBackupDialog::listen(bool on) {
    InputManager* input = InputManager::instance.get();
    if (on && !listening_ && input) input->systemBackButton.add(this, &LiveOpsEnteranceBackupDialog::BackButton);
    if (!on && listening_ && input) input->systemBackButton.removeAll(this);
    // Records what was really subscribed: without an input manager the flag stays false, so a
    // later enabling tries again, and repeated calls never add the listener twice.
    listening_ = on && input;
}

void LiveOpsEnteranceBackupDialog::onEnable() {
    LiveOpsHeldHintsDialog::onEnable();
    listen(true);
}

void LiveOpsEnteranceBackupDialog::onDisable() {
    listen(false);
    LiveOpsHeldHintsDialog::onDisable();
}

// Repeats the removal for a destruction that was not preceded by onDisable; after one it does
// nothing.
void LiveOpsEnteranceBackupDialog::onDestroy() { listen(false); }

void LiveOpsEnteranceBackupDialog::OptInLiveOpsEvent() {
    optInToLiveEvent();
    CloseButton();
}

void LiveOpsEnteranceBackupDialog::CloseButton() { UIManager::Close(DialogIDs::LiveOpsEnteranceBackupDialog); }

void LiveOpsEnteranceBackupDialog::BackButton() {
    // TakeBackPress claims the press, so a single press is not also used by another dialog.
    if (!UIManager::TakeBackPress()) return;
    CloseButton();
}

} // namespace game
