#include "game/room/inventory/SelectableInventoryObject.h"

#include "game/level/Constants.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/input/InputManager.h"
#include "game/room/inventory/InventoryObjectCollection.h"

namespace game {

// The room has no zoom zones, so no click object opens an item's close-up
// and every branch that needs one does nothing.
bool SelectableInventoryObject::HasZoomZoneClickObject() const { return false; }

bool SelectableInventoryObject::isAlreadyOpened(const std::string&) const { return false; }

void SelectableInventoryObject::RaiseShowName() {
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
        events->inventorySelectShowName.raise(Entry());
}

void SelectableInventoryObject::ShowNameOnCollect() { RaiseShowName(); }

bool SelectableInventoryObject::canOpenAsset() const {
    const InventoryObjectCollection* entry = Entry();
    return HasZoomZoneClickObject() || (entry && !entry->isComplete());
}

// A newly shown item may select itself.
void SelectableInventoryObject::start() {
    if (!Constants::selectItemWhenPickedUp || HasZoomZoneClickObject()) return;
    InventoryObjectCollection* entry = Entry();
    if (!entry || !entry->isComplete()) return;
    RaiseShowName();
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
        events->inventorySelect.raise(entry);
}

void SelectableInventoryObject::Click() {
    if (InputManager* hub = InputManager::instance.get(); hub && hub->isBlockerActive()) return;
    InventoryObjectCollection* entry = Entry();
    if (!entry) return;
    if (HasZoomZoneClickObject()) return; // the close-up opens through its zoom zone
    if (entry->completeIndex <= 0) {
        RaiseShowName();
        if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
            events->inventorySelect.raise(entry);
        return;
    }
    // A crafting item still missing units: its crafting zone opens, when a
    // zoom-zone controller exists.
    if (isAlreadyOpened(entry->interactableName)) return;
    if (!closeOtherZoomZones && entry->customCraft) return;
    RaiseShowName();
}

} // namespace game
