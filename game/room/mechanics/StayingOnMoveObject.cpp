/*
 * Reports from the stay callback itself, without a timer: each call refreshes the stored spot if
 * the touched object has one, then passes a time gate before StayedInObject raises the event. The
 * spot and the time of the last pass are kept between calls.
 */
#include "game/room/mechanics/StayingOnMoveObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/room/DropSpotObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"

namespace game {

void StayingOnMoveObject::OnStayTriggerInteractable(InteractableCollection* trigger) {
    DraggableObject::OnStayTriggerInteractable(trigger);
    if (auto* spot = trigger ? trigger->gameObject()->getComponent<DropSpotObject>() : nullptr)
        currentDropSpotTrigger_ = spot;
    const double now = engine::Time::realtimeSinceStartup();
    // moved_ lets the first call through whatever the clock shows. With a minimum of 0.5 and a
    // pass at 10.0, a call at 10.5 is still refused and a later one passes.
    if (moved_ && now - timeOfLastMove_ <= minimumTimeBetweenMoves) return;
    moved_ = true;
    timeOfLastMove_ = now;
    StayedInObject();
}

void StayingOnMoveObject::OnExitTriggerInteractable(InteractableCollection* trigger) {
    DraggableObject::OnExitTriggerInteractable(trigger);
    // Leaving some other object must not clear a spot that is still overlapped, so the two are
    // compared first.
    if (trigger && currentDropSpotTrigger_.get() == trigger->gameObject()->getComponent<DropSpotObject>())
        currentDropSpotTrigger_ = nullptr;
}

void StayingOnMoveObject::StayedInObject() {
    InteractableObjectEvents* events = InteractableObjectEvents::instance.get();
    if (events && currentDropSpotTrigger_) events->interactableStayingOnMove.raise(this, currentDropSpotTrigger_.get());
}

} // namespace game
