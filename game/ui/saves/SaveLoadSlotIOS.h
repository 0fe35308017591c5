#pragma once
// One slot button of the save-slot list: its slot id (-1 unset), whether it
// is empty and whether it is the auto-save, and the labels it fills from a
// record: device (with "_AutoSave" after it for the auto-save), time of
// the save, level and the coin, hint and skip balances. A tap loads the
// slot (load mode); in save mode an empty slot saves into the first free
// file index and a full one asks first (ReplaceProgressDialog). A second
// after a load or save the list closes for the main menu (load) or the
// settings (save).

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
    Text deviceText, timeText, levelText, coinsText, hintsText, skipsText;
    engine::Handle<engine::GameObject> fullState, emptyState;

    void ResetSlot();
    void SetSlotData(const ProgressRecord& record, const InventoryBalances& balances);
    void SetUpSlotState(bool full);
    void DisableSlot();
    void Clicked();
    void FinishSlotAction(); // delayed call by name

    // The first index without a slot file.
    static int FirstFreeIndex();
};

} // namespace game
