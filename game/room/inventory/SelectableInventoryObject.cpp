/*
 * Turns a tap on a bar item into a close-up, a selection or an open crafting zone. Click decides
 * in that order: a zoom-zone click object on the same game object wins, and only without one does
 * the state of the entry count. Both opening paths ask isAlreadyOpened first, so a second tap on
 * an open item changes nothing, and both raise the show-name event before they open a zone.
 */
#include "game/room/inventory/SelectableInventoryObject.h"

#include "game/room/RoomStatics.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/input/InputManager.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"

namespace game {

namespace {

constexpr float kBesideKeypadOffset = 6; // a paper clue opens beside the keypad

} // namespace

bool SelectableInventoryObject::HasZoomZoneClickObject() const {
    return gameObject()->getComponent<ZoomZoneClickObject>() != nullptr;
}

bool SelectableInventoryObject::isAlreadyOpened(const std::string& interactableName) const {
    const ZoomZoneController* zones = ZoomZoneController::instance.get();
    // Without a zone controller the answer is false, so callers carry on and must check the
    // controller again themselves.
    return zones && zones->isSomethingOpened() && zones->GetOpenedZoomZoneId() == interactableName;
}

// Closes every open zone, then opens the item's own zone.
void SelectableInventoryObject::CloseOthersAndOpen(const std::string& zoneId) {
    RaiseShowName();
    if (ZoomZoneController* zones = ZoomZoneController::instance.get())
        zones->CloseAllZoomZones(zones->GetZoomZoneFromInteractableName(zoneId), true, true);
}

// The item's close-up of itself.
void SelectableInventoryObject::OpenOwnCloseUp(InventoryObjectCollection& entry) {
    // The click object is used unchecked below; Click calls this method only after
    // HasZoomZoneClickObject has returned true.
    auto* click = gameObject()->getComponent<ZoomZoneClickObject>();
    ZoomZoneController* zones = ZoomZoneController::instance.get();
    const MinigameController* minigames = MinigameController::instance.get();
    const MinigameObject* current = minigames ? minigames->currentMinigame.get() : nullptr;
    // The keypad case has to be tested before closeOtherZoomZones, because that path goes through
    // CloseAllZoomZones and opens the zone without the side offset.
    if (RoomConstants::newKeypadPasscode && entry.isPaperClue && current && current->keypadHint &&
        !isAlreadyOpened(click->zoomZoneId)) {
        RaiseShowName();
        if (zones)
            zones->FindZoomZoneAndOpen(click->zoomZoneId, gameObject()->transform().position(), false,
                                       kBesideKeypadOffset);
        return;
    }
    if (isAlreadyOpened(click->zoomZoneId)) return;
    if (closeOtherZoomZones) {
        CloseOthersAndOpen(entry.interactableName);
        return;
    }
    RaiseShowName();
    click->InteractableClicked({});
}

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
    // An item with a close-up is not selected by a tap either, so it must not select itself here.
    if (!RoomConstants::selectItemWhenPickedUp || HasZoomZoneClickObject()) return;
    InventoryObjectCollection* entry = Entry();
    if (!entry || !entry->isComplete()) return;
    RaiseShowName();
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
        events->inventorySelect.raise(entry);
}

void SelectableInventoryObject::Click() {
    // Tested before anything else, so a blocked tap raises no name and opens nothing; with no
    // input manager the tap goes through.
    if (InputManager* hub = InputManager::instance.get(); hub && hub->isBlockerActive()) return;
    InventoryObjectCollection* entry = Entry();
    if (!entry) return;
    if (HasZoomZoneClickObject()) {
        OpenOwnCloseUp(*entry);
        return;
    }
    // An index of 0 or below selects the item, while 1 or more falls through to the crafting zone.
    if (entry->completeIndex <= 0) {
        RaiseShowName();
        if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
            events->inventorySelect.raise(entry);
        return;
    }
    // A crafting item still missing units: its crafting zone opens.
    if (isAlreadyOpened(entry->interactableName)) return;
    if (closeOtherZoomZones) {
        CloseOthersAndOpen(entry->interactableName);
        return;
    }
    // This flag stops only the plain opening: with closeOtherZoomZones set, the branch above has
    // already opened the zone and returned.
    if (entry->customCraft) return;
    RaiseShowName();
    if (ZoomZoneController* zones = ZoomZoneController::instance.get())
        zones->FindZoomZoneAndOpen(entry->interactableName, gameObject()->transform().position(), false, 0);
}

} // namespace game
