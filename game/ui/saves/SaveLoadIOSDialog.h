#pragma once
// The save-slot list (dialog id SaveLoadDialog), rebuilt from the slot
// files every time it shows. Load mode (Constants::saveDialogActive off,
// the only mode anything enters) lists the auto-save and each numbered
// slot whose file holds a readable record; save mode lists every slot,
// full or empty. A file index past the slot buttons is never listed. Each
// record's balances are decoded into a value of the listing alone: the
// player's inventory is never touched. An unreadable file is skipped with
// a log line.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class SaveLoadSlotIOS;

class SaveLoadIOSDialog : public engine::Behaviour {
public:
    engine::Handle<SaveLoadSlotIOS> autoSaveSlot;
    std::vector<engine::Handle<SaveLoadSlotIOS>> slots;
    engine::Handle<engine::GameObject> saveTitle, loadTitle;

    void onEnable() override { SetUpSavedSlots(); }
    void SetUpSavedSlots();
};

} // namespace game
