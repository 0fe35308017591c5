#include "game/hints/HintHandController.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/room/mechanics/Keypad.h"

#include <algorithm>

namespace game {

void HintHandController::awake() { instance = this; }

void HintHandController::Setup() {
    levelFinishedBlock = false;
    interactableInAnotherScene = false;
    pointedAt_.reset();
}

void HintHandController::LevelFinished() {
    levelFinishedBlock = true;
    StopHint();
}

void HintHandController::StopHint() {
    stopAllRoutines();
    pointedAt_.reset();
    ++hintStops;
}

bool HintHandController::StartKeypadHint(const std::string& interactableName) {
    for (Keypad* keypad : gameObject()->world().findObjectsOfType<Keypad>())
        if (keypad->GetInteractableName() == interactableName && !keypad->Solved()) {
            keypad->ShowHint();
            return true;
        }
    engine::Log::warning("HintHandController", "no open keypad named " + interactableName + " to hint");
    return false;
}

void HintHandController::AddInventoryCollection(InventoryObjectCollection* item) {
    if (item && !HasInventoryCollection(item)) items_.emplace_back(item);
}

void HintHandController::RemoveInventoryCollection(InventoryObjectCollection* item) {
    std::erase_if(items_, [item](const auto& h) { return !h.get() || h.get() == item; });
}

bool HintHandController::HasInventoryCollection(const InventoryObjectCollection* item) const {
    return std::any_of(items_.begin(), items_.end(), [item](const auto& h) { return h.get() == item; });
}

void HintHandController::StartCustomKeypadHint(engine::Vec3 worldPosition) { pointedAt_ = worldPosition; }

} // namespace game
