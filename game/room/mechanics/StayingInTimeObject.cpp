/*
 * Runs one named repeating timer per object. Entering a spot stores it, reports it and starts the
 * timer; StayedInObject then reports the stored spot on each tick, until an exit or the release
 * cancels the timer.
 */
#include "game/room/mechanics/StayingInTimeObject.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/room/DropSpotObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"

namespace game {

namespace {
// Starting and cancelling go by this name, so it must stay equal to the method's name.
constexpr const char* kStayed = "StayedInObject";
} // namespace

void StayingInTimeObject::start() {
    DraggableObject::start();
    // Only an exact 0 is replaced; a negative value is kept, as it asks for a single report.
    if (repeatTime != 0) return;
    engine::Log::warning("StayingInTimeObject", gameObject()->name() + ": repeatTime 0 raised to " +
                                                    std::to_string(kMinRepeatTime) + " s");
    repeatTime = kMinRepeatTime;
}

void StayingInTimeObject::OnEnterTriggerInteractable(InteractableCollection* trigger) {
    DraggableObject::OnEnterTriggerInteractable(trigger);
    auto* spot = trigger ? trigger->gameObject()->getComponent<DropSpotObject>() : nullptr;
    if (!spot) return;
    currentDropSpotTrigger_ = spot;
    // Cancelling first keeps a second spot, entered before the first is left, from running two
    // timers. With repeatTime 2 the reports come at 0, 2 and 4 seconds after entry.
    cancelInvoke(kStayed);
    StayedInObject();
    if (repeatTime > 0) invokeRepeating(kStayed, repeatTime, repeatTime);
}

void StayingInTimeObject::OnExitTriggerInteractable(InteractableCollection* trigger) {
    DraggableObject::OnExitTriggerInteractable(trigger);
    cancelInvoke(kStayed);
    currentDropSpotTrigger_ = nullptr;
}

void StayingInTimeObject::MouseUp(engine::Vec3 mousePosition, bool isClick) {
    DraggableObject::MouseUp(mousePosition, isClick);
    // The spot is not cleared here, so CurrentSpot() can still give it after the release.
    cancelInvoke(kStayed);
}

void StayingInTimeObject::StayedInObject() {
    InteractableObjectEvents* events = InteractableObjectEvents::instance.get();
    if (events && currentDropSpotTrigger_) events->interactableStayingInTime.raise(this, currentDropSpotTrigger_.get());
}

} // namespace game
