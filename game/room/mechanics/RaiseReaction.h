#pragma once
// Raises a reaction id on the level's reaction bus; with no bus in the scene
// the reaction is logged under `tag` and dropped.

#include "game/level/reactions/CompletionType.h"

#include <string>
#include <string_view>

namespace game {

void RaiseReaction(const std::string& reactionId, CompletionType type, std::string_view tag);

} // namespace game
