#include "game/room/DroppableObject.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/room/DropSpotObject.h"
#include "game/room/DropSpotPriority.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/assetbar/AssetBar.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {
constexpr const char* kTag = "DroppableObject";
}

// A refused release plays no failure sound and no refusal vibration: the
// game has neither sound playback nor a haptics service.
void DroppableObject::MouseUp(engine::Vec3 mousePosition, bool isClick) {
    InteractableObject::MouseUp(mousePosition, isClick);
    const auto targets = std::exchange(colliders, {});
    SingleLevelController* rules = SingleLevelController::instance.get();
    for (const auto& handle : targets) {
        InteractableCollection* target = handle.get();
        if (!target || !rules) continue;
        if (rules->IsDropGood(this, DropSpotObject::TargetInteractable(target))) {
            if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
                events->interactableDroppedOn.raise(this, DropSpotObject::DropReceiver(target));
            gameObject()->setActive(false);
            return;
        }
    }
    if (AssetBar* bar = AssetBar::instance.get()) bar->Deselect(true, true);
    gameObject()->setActive(false);
}

// Every target counts: the room has no close-ups, whose open state would
// limit targets to objects tagged "colliderTag".
void DroppableObject::OnEnterTriggerInteractable(InteractableCollection* trigger) {
    if (!trigger) return;
    size_t at = colliders.size();
    if (const auto* priority = trigger->gameObject()->getComponent<DropSpotPriority>()) {
        int place = priority->priority;
        if (place < 0) {
            engine::Log::warning(kTag, trigger->interactableName + ": negative drop priority, tested first");
            place = 0;
        }
        at = std::min(at, static_cast<size_t>(place));
    }
    colliders.insert(colliders.begin() + static_cast<std::ptrdiff_t>(at), engine::Handle<InteractableCollection>(trigger));
    if (DropSpotObject::Contact(trigger, GetInteractableName(), true)) CheckTrigger(trigger->interactableName, true);
}

void DroppableObject::OnExitTriggerInteractable(InteractableCollection* trigger) {
    if (!trigger) return;
    auto it = std::find_if(colliders.begin(), colliders.end(), [&](const auto& h) { return h.get() == trigger; });
    if (it != colliders.end()) colliders.erase(it); // one contact of possibly several
    if (DropSpotObject::Contact(trigger, GetInteractableName(), false)) CheckTrigger(trigger->interactableName, false);
}

void DroppableObject::CheckTrigger(const std::string& interactableName, bool enter) {
    if (!useEnterExitEvents) return;
    for (const DroppableTriggerEvents& entry : triggerEvents)
        if (entry.interactableName == interactableName) entry.InvokeReaction(enter);
}

} // namespace game
