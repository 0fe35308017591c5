/*
 * Closes the confirmation and shows the HUD before it forces the restart; a press during a hold
 * changes nothing, so the dialog stays open.
 */
#include "game/ui/RestartLevelDialog.h"

#include "game/level/LevelOrder.h"
#include "game/room/input/InputManager.h"
#include "game/ui/UIManager.h"

namespace game {

void RestartLevelDialog::YesButton() {
    if (InputManager* hub = InputManager::instance.get(); hub && hub->isHoldingSomething()) return;
    UIManager::Close(DialogIDs::ConfirmRestartDialog);
    UIManager::Show(DialogIDs::GamePlayMenu);
    if (LevelOrder* order = LevelOrder::instance.get()) order->ForceRestartLevel();
}

} // namespace game
