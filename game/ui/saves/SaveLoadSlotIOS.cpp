/*
 * Shows one save record and acts on a click. The list dialog calls ResetSlot first, then
 * SetSlotData and SetUpSlotState(true) for a record, or SetUpSlotState(false) for an empty slot.
 * ButtonClick relies on the slotID, autoSave and emptySlot which that setup leaves behind.
 */
#include "game/ui/saves/SaveLoadSlotIOS.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/Constants.h"
#include "game/ui/UIManager.h"
#include "game/ui/settings/IndicatorPair.h"

namespace game {

namespace {

void setText(const SaveLoadSlotIOS::Text& label, const std::string& text) {
    if (engine::UiText* t = label.get()) t->text = text;
}

} // namespace

void SaveLoadSlotIOS::start() {
    if (auto* button = gameObject()->getComponent<engine::Button>()) button->onClick.add(this, &SaveLoadSlotIOS::ButtonClick);
}

void SaveLoadSlotIOS::ResetSlot() {
    slotID = -1;
    emptySlot = true;
    autoSave = false;
    IndicatorPair::Show(fullSlotObj, emptySlotObj, false);
    // Show with false has just activated the empty look, so it is switched off again to leave both
    // looks hidden.
    if (engine::GameObject* empty = emptySlotObj.get()) empty->setActive(false);
    gameObject()->setActive(false);
}

void SaveLoadSlotIOS::SetSlotData(const ProgressRecord& record, const InventoryBalances& inventory) {
    // A missing field becomes empty text; an auto-save without a device shows just "_AutoSave".
    setText(deviceName, record.deviceId.value_or("") + (autoSave ? kAutoSaveSuffix : ""));
    setText(dateSaved, record.timeOfSave.value_or(""));
    setText(levelTxt, record.currentLevel.value_or(""));
    setText(coinsTxt, std::to_string(inventory.coins));
    setText(hintsTxt, std::to_string(inventory.hints));
    setText(skipsTxt, std::to_string(inventory.skips));
}

void SaveLoadSlotIOS::SetUpSlotState(bool filled) {
    emptySlot = !filled;
    IndicatorPair::Show(fullSlotObj, emptySlotObj, filled);
    gameObject()->setActive(true);
}

void SaveLoadSlotIOS::DisableSlot() { gameObject()->setActive(false); }

// Counts up from 0: with files 0, 1 and 3 it returns 2. A failed check is reported through ec
// instead of being thrown.
int SaveLoadSlotIOS::ReturnId() {
    int index = 0;
    std::error_code ec;
    while (std::filesystem::exists(SaveLoadController::SlotFile(index, false), ec)) ++index;
    return index;
}

void SaveLoadSlotIOS::ButtonClick() {
    SaveLoadController* saves = SaveLoadController::instance.get();
    if (!saves) {
        engine::Log::error("SaveLoadSlotIOS", "no SaveLoadController: the slot does nothing");
        return;
    }
    if (!Constants::saveDialogActive) {
        // Both values are passed because the auto-save and the first numbered slot share id 0.
        saves->SetCustomSaveFromFile(slotID, autoSave);
        return;
    }
    if (emptySlot) {
        // An empty slot still has id -1 from ResetSlot, so its number is sought here and does not
        // depend on which empty button was clicked.
        slotID = ReturnId();
        saves->SaveGameToFileSlot(slotID, false);
        return;
    }
    // Set before the dialog is shown, because YesButtonClick reads the slot number from this
    // shared field.
    Constants::tempActiveSlot = slotID;
    UIManager::Show(DialogIDs::ReplaceProgressDialog);
}

} // namespace game
