/*
 * Both trigger overrides let DraggableObject react first, then share Run, which picks the enter or
 * exit list.
 */
#include "game/room/mechanics/OnEnterExitInteractable.h"

#include "game/room/InteractableCollection.h"

namespace game {

void OnEnterExitInteractable::OnEnterTriggerInteractable(InteractableCollection* trigger) {
    DraggableObject::OnEnterTriggerInteractable(trigger);
    Run(trigger, true);
}

void OnEnterExitInteractable::OnExitTriggerInteractable(InteractableCollection* trigger) {
    DraggableObject::OnExitTriggerInteractable(trigger);
    Run(trigger, false);
}

void OnEnterExitInteractable::Run(const InteractableCollection* trigger, bool enter) const {
    if (!trigger) return;
    // The loop does not stop at a match: entries with the same name all run, in list order.
    for (const TriggerEvent& entry : triggerEvents)
        if (entry.interactableName == trigger->interactableName) (enter ? entry.onEnterTrigger : entry.onExitTrigger).invoke();
}

} // namespace game
