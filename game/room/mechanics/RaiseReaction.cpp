/*
 * Looks the bus up anew on each call, so a caller keeps no pointer to it and loses only the
 * reaction when there is none.
 */
#include "game/room/mechanics/RaiseReaction.h"

#include "engine/log/Log.h"
#include "game/level/reactions/ReactionController.h"

namespace game {

void RaiseReaction(const std::string& reactionId, CompletionType type, std::string_view tag) {
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction(reactionId, type);
    else engine::Log::warning(tag, "no ReactionController; reaction " + reactionId + " is not raised");
}

} // namespace game
