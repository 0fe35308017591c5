/*
 * Reports a drop on each entry into a trigger that has a DropSpotObject, without asking the rules
 * first; other triggers are ignored.
 */
#include "game/room/DroppableOnEnterObject.h"

#include "engine/core/GameObject.h"
#include "game/room/DropSpotObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"

namespace game {

void DroppableOnEnterObject::OnEnterTriggerInteractable(InteractableCollection* trigger) {
    if (!trigger) return;
    auto* spot = trigger->gameObject()->getComponent<DropSpotObject>();
    if (!spot) return;
    // Stored before the raise, so listeners can already read the new spot through
    // CurrentDropSpotTrigger().
    currentDropSpotTrigger_ = spot;
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
        events->interactableDroppedOn.raise(this, spot);
}

void DroppableOnEnterObject::OnExitTriggerInteractable(InteractableCollection*) { currentDropSpotTrigger_ = nullptr; }

} // namespace game
