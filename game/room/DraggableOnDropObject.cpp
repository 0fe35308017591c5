/*
 * Collects the targets a dragged object overlaps and decides on release, or on entry with
 * `invokeOnEnter`, whether one of them takes it. Entering and leaving edit `colliders`; MouseUp
 * empties that list and walks it in order, asking the rule engine about each. An accepted drop is
 * only announced through InteractableObjectEvents, and what follows from it is up to the
 * listeners.
 */
#include "game/room/DraggableOnDropObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/room/DropSpotObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Without a rule engine or a target no drop is good, so dead handles need no test of their own in
// MouseUp.
bool isDropGood(InteractableObject* dropped, InteractableCollection* target) {
    SingleLevelController* rules = SingleLevelController::instance.get();
    return rules && target && rules->IsDropGood(dropped, DropSpotObject::TargetInteractable(target));
}

void raiseDropped(InteractableObject* dropped, InteractableCollection* target) {
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
        events->interactableDroppedOn.raise(dropped, DropSpotObject::DropReceiver(target));
}

} // namespace

void DraggableOnDropObject::MouseDown(engine::Vec3 mousePosition) {
    InteractableObject::MouseDown(mousePosition);
    if (returnToOrigin) startPosition_ = transform().position();
}

void DraggableOnDropObject::MouseUp(engine::Vec3 mousePosition, bool isClick) {
    InteractableObject::MouseUp(mousePosition, isClick);
    // Taken out before anything is raised: a listener that causes enter or exit calls then changes
    // the emptied member, not the list being walked.
    const auto targets = std::exchange(colliders, {});
    if (!invokeOnEnter) {
        for (const auto& handle : targets) {
            InteractableCollection* target = handle.get();
            if (isDropGood(this, target)) {
                raiseDropped(this, target);
                return;
            }
        }
    }
    // Reached when no target accepted. With `invokeOnEnter` the loop is skipped, so each release
    // gets here.
    if (returnToOrigin) transform().setPosition(startPosition_);
}

void DraggableOnDropObject::OnEnterTriggerInteractable(InteractableCollection* trigger) {
    if (!trigger || !ZoomZoneController::CountsAsTarget(trigger->gameObject())) return;
    if (invokeOnEnter) {
        if (isDropGood(this, trigger)) raiseDropped(this, trigger);
    } else {
        colliders.emplace_back(trigger);
    }
    // Both sides react: Contact runs the spot's entries for this object's name, then this object
    // runs its own entries for the spot's name. A target without a drop spot runs neither.
    if (DropSpotObject::Contact(trigger, GetInteractableName(), true)) CheckTrigger(trigger->interactableName, true);
}

void DraggableOnDropObject::OnExitTriggerInteractable(InteractableCollection* trigger) {
    if (!trigger || !ZoomZoneController::CountsAsTarget(trigger->gameObject())) return;
    auto it = std::find_if(colliders.begin(), colliders.end(), [&](const auto& h) { return h.get() == trigger; });
    // With [A, B, A], leaving A once gives [B, A]: A still counts as overlapped, but B is now
    // tested first.
    if (it != colliders.end()) colliders.erase(it); // one contact of possibly several
    if (DropSpotObject::Contact(trigger, GetInteractableName(), false)) CheckTrigger(trigger->interactableName, false);
}

void DraggableOnDropObject::CheckTrigger(const std::string& interactableName, bool enter) {
    if (!useEnterExitEvents) return;
    for (const DroppableTriggerEvents& entry : triggerEvents)
        if (entry.interactableName == interactableName) entry.InvokeEvent(enter);
}

} // namespace game
