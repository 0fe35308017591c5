#pragma once
// The drop half of an object that a DraggableObject on the same object
// moves. Targets it overlaps are kept in `colliders` in the order entered
// and tested on release; the first the rule engine accepts gets the drop.
//
// `invokeOnEnter`: drop as soon as it enters an accepting target instead.
// `disableOnDrop`: the rule engine hides the object after a drop.
// `deselectAllOnDrop`: a good drop deselects the inventory item.
// `returnToOrigin`: a release that no target takes puts the object back
// where the press found it.
// `useEnterExitEvents`: entering and leaving drop spots runs the scene
// events of the matching `triggerEvents` entries.

#include "engine/core/Handle.h"
#include "game/room/DroppableTriggerEvents.h"
#include "game/room/InteractableObject.h"

#include <string>
#include <vector>

namespace game {

class DraggableOnDropObject : public InteractableObject {
public:
    std::vector<engine::Handle<InteractableCollection>> colliders;
    std::vector<DroppableTriggerEvents> triggerEvents;
    bool disableOnDrop = false;
    bool invokeOnEnter = false;
    bool useEnterExitEvents = false;
    bool deselectAllOnDrop = true;
    bool returnToOrigin = false;

    void MouseDown(engine::Vec3 mousePosition) override;
    void MouseUp(engine::Vec3 mousePosition, bool isClick) override;
    void OnEnterTriggerInteractable(InteractableCollection* trigger) override;
    void OnExitTriggerInteractable(InteractableCollection* trigger) override;

    // Runs the enter or exit scene events of every entry named `interactableName`.
    void CheckTrigger(const std::string& interactableName, bool enter);

private:
    engine::Vec3 startPosition_{};
};

} // namespace game
