#pragma once
// What a dragged object does when it enters or leaves the drop spot named
// `interactableName`: reaction ids for a DroppableObject, scene events for a
// DraggableOnDropObject.

#include "engine/core/PersistentCall.h"

#include <string>

namespace game {

struct DroppableTriggerEvents {
    std::string interactableName; // the drop spot's interactable name
    std::string onEnterReactionID;
    std::string onExitReactionID;
    engine::PersistentCallList onTriggerEnter;
    engine::PersistentCallList onTriggerExit;

    // Raises onEnterReactionID or onExitReactionID (completion Normal).
    void InvokeReaction(bool enter) const;
    // Runs onTriggerEnter or onTriggerExit.
    void InvokeEvent(bool enter) const;
};

} // namespace game
