#include "game/ui/saves/SaveLoadSlotIOS.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/level/Constants.h"
#include "game/ui/UIManager.h"
#include "game/ui/saves/SaveLoadIOSDialog.h"
#include "game/ui/settings/IndicatorPair.h"

namespace game {

namespace {

void setText(const SaveLoadSlotIOS::Text& label, const std::string& text) {
    if (engine::UiText* t = label.get()) t->text = text;
}

} // namespace

void SaveLoadSlotIOS::ResetSlot() {
    gameObject()->setActive(false);
    slotID = -1;
    emptySlot = true;
    autoSave = false;
}

void SaveLoadSlotIOS::SetSlotData(const ProgressRecord& record, const InventoryBalances& balances) {
    setText(deviceText, record.deviceId.value_or("") + (autoSave ? kAutoSaveSuffix : ""));
    setText(timeText, record.timeOfSave.value_or(""));
    setText(levelText, record.currentLevel.value_or(""));
    setText(coinsText, std::to_string(balances.coins));
    setText(hintsText, std::to_string(balances.hints));
    setText(skipsText, std::to_string(balances.skips));
}

void SaveLoadSlotIOS::SetUpSlotState(bool full) {
    emptySlot = !full;
    gameObject()->setActive(true);
    IndicatorPair::Show(fullState, emptyState, full);
}

void SaveLoadSlotIOS::DisableSlot() { gameObject()->setActive(false); }

int SaveLoadSlotIOS::FirstFreeIndex() {
    int index = 0;
    std::error_code ec;
    while (std::filesystem::exists(SaveLoadController::SlotFile(index, false), ec)) ++index;
    return index;
}

void SaveLoadSlotIOS::Clicked() {
    if (!Constants::saveDialogActive) {
        if (SaveLoadController::SetCustomSaveFromFile(slotID, autoSave)) invoke("FinishSlotAction", 1.0f);
        return;
    }
    if (emptySlot) {
        if (SaveLoadController::SaveGameToFileSlot(FirstFreeIndex(), false)) invoke("FinishSlotAction", 1.0f);
        return;
    }
    Constants::tempActiveSlot = slotID;
    UIManager::Show(DialogIDs::ReplaceProgressDialog);
}

void SaveLoadSlotIOS::FinishSlotAction() { SaveLoadIOSDialog::CloseAfterSlotAction(); }

} // namespace game
