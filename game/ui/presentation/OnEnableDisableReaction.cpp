/*
 * Sends one reaction id to the shared controller when the component is switched on or off; while
 * there is no controller the event is dropped, not kept for later.
 */
#include "game/ui/presentation/OnEnableDisableReaction.h"

#include "game/level/reactions/ReactionController.h"

namespace game {

namespace {
void fire(const std::string& id) {
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction(id, CompletionType::Normal);
}
} // namespace

void OnEnableDisableReaction::onEnable() {
    if (isActive && invokeOnEnable) fire(reactionID);
}

void OnEnableDisableReaction::onDisable() {
    if (isActive && invokeOnDisable) fire(reactionID);
}

} // namespace game
