/*
 * Serves the inventory through a shared instance handle and the scroll rect's content object; the
 * methods that need the scroll rect do nothing, or return a zero vector, when it is not set.
 */
#include "game/room/inventory/InventoryController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/room/inventory/InventoryObjectCollection.h"

namespace game {

void InventoryController::onDestroy() {
    // The constructor and awake both overwrite the handle, so a newer controller may own it by
    // now; destroying the older one must not clear it.
    if (instance.get() == this) instance = nullptr;
}

void InventoryController::AddToInventory(std::string interactableName) {
    engine::ScrollRect* scroll = inventoryScrollRect.get();
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return;
    for (engine::GameObject* child : content->gameObject()->children())
        if (auto* entry = child->getComponent<InventoryObjectCollection>(); entry && entry->interactableName == interactableName)
            child->setActive(true);
}

void InventoryController::StartMovingObject() {
    if (engine::ScrollRect* scroll = inventoryScrollRect.get()) scroll->vertical = false;
}

void InventoryController::DropObject() {
    if (engine::ScrollRect* scroll = inventoryScrollRect.get()) scroll->vertical = true;
}

void InventoryController::InventoryObjectSelected(InventoryObjectCollection* entry) {
    // Replaces the previous selection without telling the earlier entry.
    currentlySelectedInventoryObject_ = entry;
}

void InventoryController::InventoryObjectDeselected() { currentlySelectedInventoryObject_ = nullptr; }

// Uses the first child's pivot when it has a rect, otherwise its transform. A zero vector also
// stands for no content or no child, so callers cannot tell that from a real position at the
// origin.
engine::Vec3 InventoryController::GetNextFreePosition() const {
    engine::ScrollRect* scroll = inventoryScrollRect.get();
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    engine::GameObject* first = content ? content->gameObject()->child(0) : nullptr;
    if (!first) return {};
    if (auto* rect = first->getComponent<engine::RectTransform>()) return rect->worldPivot();
    return first->transform().position();
}

} // namespace game
