#include "game/ui/saves/ReplaceProgressDialog.h"

#include "game/level/Constants.h"
#include "game/startup/save/SaveLoadController.h"
#include "game/ui/saves/SaveLoadIOSDialog.h"

namespace game {

void ReplaceProgressDialog::YesButtonClick() {
    if (Constants::tempActiveSlot == -1) return;
    if (SaveLoadController::SaveGameToFileSlot(Constants::tempActiveSlot, false)) invoke("FinishSlotAction", 1.0f);
}

void ReplaceProgressDialog::FinishSlotAction() { SaveLoadIOSDialog::CloseAfterSlotAction(); }

} // namespace game
