#pragma once
// Small inventory helpers for scene data, and the pull-out threshold that
// DraggableInventoryObject reads.

#include "game/room/RoomStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/ui/ScrollRect.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <string>

namespace game {

class InventoryObjectCollection;

class InventoryController : public engine::Behaviour {
public:
    static inline engine::Handle<InventoryController>& instance = roomStatics.inventoryController;
    // World units the pointer must move left before a pressed item is pulled out.
    static inline float& dragThreshold = roomStatics.dragThreshold;

    engine::Handle<engine::ScrollRect> inventoryScrollRect;

    InventoryController() { instance = this; }
    void awake() override { instance = this; }
    void onDestroy() override;

    // Shows every item under the scroll content whose entry has this name.
    void AddToInventory(std::string interactableName);
    void StartMovingObject(); // vertical scrolling off
    void DropObject();        // vertical scrolling on
    void InventoryObjectSelected(InventoryObjectCollection* entry);
    void InventoryObjectDeselected();
    InventoryObjectCollection* CurrentlySelected() const { return currentlySelectedInventoryObject_.get(); }
    // The world position of the first child of the scroll content.
    engine::Vec3 GetNextFreePosition() const;

private:
    engine::Handle<InventoryObjectCollection> currentlySelectedInventoryObject_;
};

} // namespace game
