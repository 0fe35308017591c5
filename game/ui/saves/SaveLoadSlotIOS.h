#pragma once
// One slot button of the save-slot list: its slot id (-1 unset), whether it
// is empty and whether it is the auto-save, its two looks and the labels it
// fills from a record: device (with "_AutoSave" after it for the auto-save),
// time of the save, level and the coin, hint and skip balances. A click
// loads the slot (load mode); in save mode an empty slot saves into the
// first free slot number and a full one asks first (ReplaceProgressDialog).
// The save-slot controller closes the list a second later.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/startup/save/ProgressRecord.h"
#include "game/startup/save/SaveLoadController.h"

namespace engine {
class GameObject;
class UiText;
} // namespace engine

namespace game {

class SaveLoadSlotIOS : public engine::Behaviour {
public:
    static constexpr const char* kAutoSaveSuffix = "_AutoSave";
    using Text = engine::Handle<engine::UiText>;

    int slotID = -1;
    bool emptySlot = true;
    bool autoSave = false;
    engine::Handle<engine::GameObject> fullSlotObj, emptySlotObj;
    Text deviceName, dateSaved, levelTxt, coinsTxt, hintsTxt, skipsTxt;

    void start() override; // binds ButtonClick to the object's button

    void ResetSlot();
    void SetSlotData(const ProgressRecord& record, const InventoryBalances& inventory);
    void SetUpSlotState(bool filled);
    void DisableSlot();
    void ButtonClick();

    // The first slot number without a slot file: gaps are filled first.
    static int ReturnId();
};

} // namespace game
