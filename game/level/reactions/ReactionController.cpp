#include "game/level/reactions/ReactionController.h"

#include "engine/core/Log.h"

namespace game {

void ReactionController::awake() { instance = this; }

void ReactionController::InvokeReaction(const std::string& reactionId, CompletionType type) {
    engine::Log::info("", "INVOKE_REACTION_TAG | " + reactionId + " comp = " + engine::enumName(type));
    if (reactionId.empty()) return;
    hint.raise(reactionId, type);
}

} // namespace game
