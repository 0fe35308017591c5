#pragma once
// Fires a puzzle's reaction id on the reaction bus (completion type Normal);
// an empty id, or a level without a bus, fires nothing.

#include "game/level/reactions/ReactionController.h"

#include <string>

namespace game {

inline void raisePuzzleReaction(const std::string& id) {
    if (id.empty()) return;
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction(id, CompletionType::Normal);
}

} // namespace game
