/*
 * Carries out the overwrite that SaveLoadSlotIOS::ButtonClick prepared when it stored the slot
 * number and opened this dialog.
 */
#include "game/ui/saves/ReplaceProgressDialog.h"

#include "engine/log/Log.h"
#include "game/Constants.h"
#include "game/startup/save/SaveLoadController.h"

namespace game {

void ReplaceProgressDialog::YesButtonClick() {
    // ResetSlot also uses -1 for an unset slot, so such a number is not written.
    if (Constants::tempActiveSlot == -1) return;
    if (SaveLoadController* saves = SaveLoadController::instance.get()) saves->SaveGameToFileSlot(Constants::tempActiveSlot, false);
    else engine::Log::error("ReplaceProgressDialog", "no SaveLoadController: the slot is not written");
}

} // namespace game
