#pragma once
// A draggable that is dropped on drop spots; inventory items dragged into the
// room are. The targets it overlaps are kept in `colliders` in test order
// (a target with a DropSpotPriority goes to its place, others to the end).
// On release the first target the rule engine accepts gets the drop; with
// none the inventory item is deselected. Either way the object is hidden
// and comes back only through another drag out of the inventory.
//
// `amount`: uses left, one per good drop (negative: unlimited).
// `deselectAllOnDrop`: a good drop deselects the inventory item.
// `useEnterExitEvents`: entering and leaving drop spots raises the reactions
// of the matching `triggerEvents` entries.

#include "engine/core/Handle.h"
#include "game/room/DraggableObject.h"
#include "game/room/DroppableTriggerEvents.h"

#include <string>
#include <vector>

namespace game {

class InteractableCollection;

class DroppableObject : public DraggableObject {
public:
    static constexpr float invokeDelayTime = 0.3f; // a drop on a closed zone lands this much later

    int amount = 1;
    bool deselectAllOnDrop = true;
    bool useEnterExitEvents = false;
    std::vector<engine::Handle<InteractableCollection>> colliders;
    std::vector<DroppableTriggerEvents> triggerEvents;

    void MouseUp(engine::Vec3 mousePosition, bool isClick) override;
    void OnEnterTriggerInteractable(InteractableCollection* trigger) override;
    void OnExitTriggerInteractable(InteractableCollection* trigger) override;

    // Raises the enter or exit reaction of every entry named `interactableName`.
    void CheckTrigger(const std::string& interactableName, bool enter);

private:
    // A drop on the trigger of a closed zoom zone that one of the zone's
    // drop spots accepts: the zone opens and the drop lands there later.
    bool DropIntoClosedZone(InteractableCollection* target);
};

} // namespace game
