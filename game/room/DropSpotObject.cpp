/*
 * Handles taps on a drop target and offers the static helpers that the draggable kinds share. A
 * tap first looks for the selected inventory item's room object: if there is one, the tap is a
 * drop of it, otherwise it may make a puff. Drags do not come through the tap; they call Contact
 * on entering and leaving, and TargetInteractable and DropReceiver to judge and report a release.
 */
#include "game/room/DropSpotObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/room/DraggableObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/InteractionController.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/room/inventory/SelectableInventoryObject.h"

namespace game {

namespace {
constexpr const char* kNoPuffSpot = "AquariumDropSpotScene";
constexpr float kPuffZ = 2;
} // namespace

void DropSpotObject::start() {
    engine::GameObject* object = gameObject();
    // Both colliders are optional; whichever is present is switched.
    if (auto* box = object->getComponent<engine::BoxCollider2D>()) box->isTrigger = true;
    if (auto* polygon = object->getComponent<engine::PolygonCollider2D>()) polygon->isTrigger = true;
    if (auto* collection = object->getComponent<InteractableCollection>();
        collection && collection->interactableName == kNoPuffSpot)
        playClickAndPuff = false;
}

// A new press starts with no conflict: the flag only covers the tap that set
// it, whichever clickable on the object tests it first.
void DropSpotObject::MouseDown(engine::Vec3 mousePosition) {
    ClickableObject::MouseDown(mousePosition);
    dropspotAndClickableConflict_ = false;
}

// The puff plays without a tap sound (the game has no sound playback).
void DropSpotObject::InteractableClicked(engine::Vec3 mousePos) {
    SingleLevelController* rules = SingleLevelController::instance.get();
    if (InteractableObject* item = SelectedItemInRoom()) {
        // No null checks needed here: SelectedItemInRoom returned an object, which it does only
        // after finding both the bar and its selection.
        const engine::GameObject* entry = AssetBar::instance->selected.get();
        const auto* selectable = entry->getComponent<SelectableInventoryObject>();
        engine::Vec3 world;
        if (selectable && selectable->moveWhenClickDrop && DraggableObject::ScreenToWorld(mousePos, world)) {
            engine::Transform& placed = item->transform();
            // The item's own z is kept, so the tap changes its place on the screen plane but not
            // its depth.
            placed.setPosition({world.x, world.y, placed.position().z});
            placed.setLocalScale({1, 1, 1});
        }
        // Set before the raise, while the rules still judge the state the tap found; the listeners
        // may change it.
        if (rules && rules->IsDropGood(item, this)) dropspotAndClickableConflict_ = true;
        // Raised even when the rules refuse, unlike a dragged release, which is reported only for
        // an accepted target.
        if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
            events->interactableDroppedOn.raise(item, this);
        // A tap with an item selected ends here, good drop or not, so it makes no puff.
        return;
    }
    if (!playClickAndPuff || !rules) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec3 world = camera->screenToWorldPoint(mousePos);
    rules->GeneratePuff({world.x, world.y, kPuffZ});
}

void DropSpotObject::CheckTrigger(const std::string& interactableName, bool enter) {
    if (!useEnterExitEvents) return;
    for (const DropSpotTriggerEvents& entry : triggerEvents)
        if (entry.interactableName == interactableName) entry.Invoke(enter);
}

// The result tells the caller whether to run its own trigger events too; null means no target or
// no drop spot on it.
DropSpotObject* DropSpotObject::Contact(InteractableCollection* target, const std::string& draggedName, bool enter) {
    auto* spot = target ? target->gameObject()->getComponent<DropSpotObject>() : nullptr;
    if (spot) spot->CheckTrigger(draggedName, enter);
    return spot;
}

// Goes from the bar's selected entry to its interactable name, then through the controller to the
// room collection of that name, and takes the interactable on that object. A break anywhere in the
// chain gives null.
InteractableObject* DropSpotObject::SelectedItemInRoom() {
    AssetBar* bar = AssetBar::instance.get();
    if (!bar) return nullptr;
    engine::GameObject* selected = bar->selected.get();
    if (!selected) return nullptr;
    auto* entry = selected->getComponent<InventoryObjectCollection>();
    InteractionController* controller = InteractionController::instance.get();
    if (!entry || !controller) return nullptr;
    InteractableCollection* collection = controller->FindCollection(entry->interactableName);
    return collection ? collection->gameObject()->getComponent<InteractableObject>() : nullptr;
}

InteractableObject* DropSpotObject::TargetInteractable(InteractableCollection* target) {
    return target ? target->gameObject()->getComponent<InteractableObject>() : nullptr;
}

// Can differ from TargetInteractable when the object carries several interactables: the rules
// judge by the one getComponent finds, while listeners are given the drop spot.
InteractableObject* DropSpotObject::DropReceiver(InteractableCollection* target) {
    if (!target) return nullptr;
    if (auto* spot = target->gameObject()->getComponent<DropSpotObject>()) return spot;
    return TargetInteractable(target);
}

} // namespace game
