/*
 * Resolves the release of a dragged item against the targets it overlaps. Entering and leaving
 * keep `colliders` in test order; MouseUp takes the list and tries each target first as a direct
 * drop, then as the trigger of a closed zoom zone. A direct drop is raised at once, while one into
 * a closed zone opens it and is raised by a routine after a delay. If nothing takes the item, the
 * release is refused.
 */
#include "game/room/DroppableObject.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/room/DropSpotObject.h"
#include "game/room/DropSpotPriority.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/audio/VibrationController.h"
#include "game/room/input/InputManager.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr const char* kTag = "DroppableObject";

// The handles are taken by value, so the routine holds its own copies across the wait; references
// could dangle by the time it resumes.
engine::Routine landLater(engine::Handle<DroppableObject> dropped, engine::Handle<DropSpotObject> spot, float delay) {
    // Input and closing the zone are both held off for the same delay, so the player cannot
    // interfere before the drop lands.
    if (InputManager* hub = InputManager::instance.get()) hub->DisableInputsForDuration(delay);
    if (ZoomZoneController* zones = ZoomZoneController::instance.get()) zones->DisableCloseZoomZoneForDuration(delay);
    co_await engine::WaitSeconds{delay};
    // Either object may be gone after the wait; the drop is then dropped silently.
    if (!dropped || !spot) co_return;
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
        events->interactableDroppedOn.raise(dropped.get(), spot.get());
}

} // namespace

// A refused release plays the failure sound and the refusal vibration.
void DroppableObject::MouseUp(engine::Vec3 mousePosition, bool isClick) {
    // Calls the base of DraggableObject directly, passing over DraggableObject::MouseUp; the
    // hiding is done on each path below instead.
    InteractableObject::MouseUp(mousePosition, isClick);
    const auto targets = std::exchange(colliders, {});
    SingleLevelController* rules = SingleLevelController::instance.get();
    for (const auto& handle : targets) {
        InteractableCollection* target = handle.get();
        // Without a rule engine every target is skipped and the release ends as refused.
        if (!target || !rules) continue;
        if (rules->IsDropGood(this, DropSpotObject::TargetInteractable(target))) {
            if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
                events->interactableDroppedOn.raise(this, DropSpotObject::DropReceiver(target));
            // Hidden after the raise, so listeners still get an active object.
            gameObject()->setActive(false);
            return;
        }
        // Tried before the next target in the list, so an earlier closed zone wins over a later
        // open drop spot.
        if (DropIntoClosedZone(target)) {
            gameObject()->setActive(false);
            return;
        }
    }
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound(SoundItem::Negative_Gameplay);
    VibrationController::NopeVibration();
    if (AssetBar* bar = AssetBar::instance.get()) bar->Deselect(true, true);
    gameObject()->setActive(false);
}

bool DroppableObject::DropIntoClosedZone(InteractableCollection* target) {
    auto* trigger = target->gameObject()->getComponent<ZoomZoneClickObject>();
    ZoomZoneController* zones = ZoomZoneController::instance.get();
    SingleLevelController* rules = SingleLevelController::instance.get();
    ReactionController* bus = ReactionController::instance.get();
    if (!trigger || !trigger->isActive || !zones || !rules) return false;
    // The zone found by id supplies the drop spots; if there is none, the trigger's own list is
    // used.
    const ZoomZoneClickObject* zone = zones->GetZoomZoneFromInteractableName(trigger->zoomZoneId);
    for (const auto& handle : (zone ? zone : trigger)->allDropSpots) {
        DropSpotObject* spot = handle.get();
        if (!spot || !spot->gameObject()->activeSelf() || !rules->IsDropGood(this, spot)) continue;
        trigger->ForceOpenZoomZone();
        // On the reaction bus, so that the hiding of this object does not stop it.
        if (bus) bus->startRoutine(landLater(this, spot, invokeDelayTime));
        else engine::Log::warning(kTag, "no reaction bus; the drop into " + trigger->zoomZoneId + " does not land");
        // True even without a bus: the zone has been opened, so MouseUp hides the object and plays
        // no refusal.
        return true;
    }
    return false;
}

void DroppableObject::OnEnterTriggerInteractable(InteractableCollection* trigger) {
    if (!trigger || !ZoomZoneController::CountsAsTarget(trigger->gameObject())) return;
    // Starts as the end of the list, which is where a target without a priority goes.
    size_t at = colliders.size();
    if (const auto* priority = trigger->gameObject()->getComponent<DropSpotPriority>()) {
        int place = priority->priority;
        // Must come before the cast: a negative int turned into size_t becomes huge, and the
        // target would land last instead of first.
        if (place < 0) {
            engine::Log::warning(kTag, trigger->interactableName + ": negative drop priority, tested first");
            place = 0;
        }
        // With 3 targets listed, priority 1 gives index 1 and priority 7 gives min(3, 7) = 3, the
        // end. The place counts at the moment of entry only: a second target with priority 0 goes
        // ahead of an earlier one.
        at = std::min(at, static_cast<size_t>(place));
    }
    colliders.insert(colliders.begin() + static_cast<std::ptrdiff_t>(at), engine::Handle<InteractableCollection>(trigger));
    if (DropSpotObject::Contact(trigger, GetInteractableName(), true)) CheckTrigger(trigger->interactableName, true);
}

void DroppableObject::OnExitTriggerInteractable(InteractableCollection* trigger) {
    if (!trigger || !ZoomZoneController::CountsAsTarget(trigger->gameObject())) return;
    auto it = std::find_if(colliders.begin(), colliders.end(), [&](const auto& h) { return h.get() == trigger; });
    if (it != colliders.end()) colliders.erase(it); // one contact of possibly several
    if (DropSpotObject::Contact(trigger, GetInteractableName(), false)) CheckTrigger(trigger->interactableName, false);
}

// Same matching as in DraggableOnDropObject, but it raises reaction ids instead of running scene
// events.
void DroppableObject::CheckTrigger(const std::string& interactableName, bool enter) {
    if (!useEnterExitEvents) return;
    for (const DroppableTriggerEvents& entry : triggerEvents)
        if (entry.interactableName == interactableName) entry.InvokeReaction(enter);
}

} // namespace game
