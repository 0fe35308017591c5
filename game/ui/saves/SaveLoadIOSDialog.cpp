/*
 * Rebuilds the list in two passes: the first resets the buttons to hidden and unset, the second
 * fills them from the slot files. The helper fill handles one button, and its false result leaves
 * the caller to decide by mode whether that button shows as empty or stays hidden.
 */
#include "game/ui/saves/SaveLoadIOSDialog.h"

#include "engine/log/Log.h"
#include "game/Constants.h"
#include "game/startup/save/SaveLoadController.h"
#include "game/ui/saves/SaveLoadSlotIOS.h"
#include "game/ui/settings/IndicatorPair.h"

namespace game {

namespace {

// Fills the slot from its file; false when there is no readable record.
bool fill(SaveLoadSlotIOS& slot, int id, bool autoSave) {
    const std::optional<ProgressRecord> record = SaveLoadController::ReturnDataForSlot(SaveLoadController::SlotFile(id, autoSave));
    if (!record) return false;
    // The defaults stand when the record has no inventory or its JSON does not decode; the slot is
    // listed all the same.
    InventoryBalances balances;
    if (record->inventoryJson) {
        if (auto decoded = InventoryBalances::fromJson(*record->inventoryJson)) balances = *decoded;
        else engine::Log::warning("SaveLoadIOSDialog", "slot " + std::to_string(id) + ": the inventory is not JSON; balances shown as 0");
    }
    slot.slotID = id;
    // Must come before SetSlotData, which reads autoSave to choose the suffix of the device name.
    slot.autoSave = autoSave;
    slot.SetSlotData(*record, balances);
    slot.SetUpSlotState(true);
    return true;
}

} // namespace

void SaveLoadIOSDialog::SetUpSavedSlots() {
    const bool saveMode = Constants::saveDialogActive;
    IndicatorPair::Show(saveTitle, loadTitle, saveMode);
    if (SaveLoadSlotIOS* slot = autoSaveSlot.get()) slot->ResetSlot();
    for (const auto& s : slots)
        if (SaveLoadSlotIOS* slot = s.get()) slot->ResetSlot();
    // The auto-save can be loaded but not picked as a target, so in save mode its button stays
    // hidden from the reset above.
    if (!saveMode)
        if (SaveLoadSlotIOS* slot = autoSaveSlot.get()) fill(*slot, 0, true);
    for (size_t i = 0; i < slots.size(); ++i) {
        SaveLoadSlotIOS* slot = slots[i].get();
        // The position in the list is the file number: slots[2] shows numbered file 2.
        if (!slot || fill(*slot, static_cast<int>(i), false)) continue;
        if (saveMode) slot->SetUpSlotState(false);
        else slot->DisableSlot();
    }
}

} // namespace game
