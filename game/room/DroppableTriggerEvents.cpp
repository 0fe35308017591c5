/*
 * Turns an enter or exit into either a reaction raised by id or a run of scene calls; the caller
 * picks which kind.
 */
#include "game/room/DroppableTriggerEvents.h"

#include "engine/log/Log.h"
#include "game/level/reactions/ReactionController.h"

namespace game {

void DroppableTriggerEvents::InvokeReaction(bool enter) const {
    const std::string& id = enter ? onEnterReactionID : onExitReactionID;
    // An empty id means no reaction for that direction, so it returns before the missing-bus
    // warning.
    if (id.empty()) return;
    ReactionController* bus = ReactionController::instance.get();
    if (!bus) {
        engine::Log::warning("DroppableTriggerEvents", "no ReactionController; reaction " + id + " is not raised");
        return;
    }
    bus->InvokeReaction(id, CompletionType::Normal);
}

void DroppableTriggerEvents::InvokeEvent(bool enter) const { (enter ? onTriggerEnter : onTriggerExit).invoke(); }

} // namespace game
