#pragma once
// What the reaction responses did, in the order they ran: one line per
// response with the time it ran (scaled seconds) and its outcome. A line is
// written when the response's delay ends, before it acts, so responses it
// sets off come after it. Tests and debugging read it. Main thread only.

#include "game/level/LevelStatics.h"
#include "game/level/reactions/ReactionLogEntry.h"

#include <cstddef>
#include <string>
#include <vector>

namespace game {

class ReactionLog {
public:
    static size_t Add(ReactionLogEntry entry) {
        entries().push_back(std::move(entry));
        return entries().size() - 1;
    }
    static std::vector<ReactionLogEntry>& entries() { return levelStatics.reactionLog; }
    static void Clear() { entries().clear(); }
};

} // namespace game
