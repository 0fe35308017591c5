#pragma once
// What the reaction responses did, in the order they ran: one line per
// response with the time it ran (scaled seconds). Tests and debugging read
// it. Main thread only.

#include "game/level/reactions/CompletionType.h"
#include "game/level/reactions/ReactionEvent.h"

#include <string>
#include <vector>

namespace game {

struct ReactionLogEntry {
    double time = 0;
    std::string objectName; // the answering reaction object's scene object
    std::string reactionId;
    CompletionType completionType = CompletionType::Normal;
    ReactionType reactionType = ReactionType::Toggle;
};

class ReactionLog {
public:
    static void Add(ReactionLogEntry entry) { entries().push_back(std::move(entry)); }
    static std::vector<ReactionLogEntry>& entries() {
        static std::vector<ReactionLogEntry> log;
        return log;
    }
    static void Clear() { entries().clear(); }
};

} // namespace game
