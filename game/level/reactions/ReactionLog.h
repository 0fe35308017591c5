#pragma once
// What the reaction responses did, in the order they ran: one line per
// response with the time it ran (scaled seconds) and its outcome. A line is
// written when the response's delay ends, before it acts, so responses it
// sets off come after it. Tests and debugging read it. Main thread only.

#include "game/level/reactions/CompletionType.h"
#include "game/level/reactions/ReactionEvent.h"

#include <cstddef>
#include <string>
#include <vector>

namespace game {

enum class ReactionOutcome {
    Acted,    // the response did its work
    Recorded, // the system this kind drives does not exist yet: only written here
    Skipped,  // its target or service was missing
};

struct ReactionLogEntry {
    double time = 0;
    std::string objectName; // the answering reaction object's scene object
    std::string reactionId;
    CompletionType completionType = CompletionType::Normal;
    ReactionType reactionType = ReactionType::Toggle;
    ReactionOutcome outcome = ReactionOutcome::Acted;
    std::string detail; // what was missing or left out, when anything was
};

class ReactionLog {
public:
    static size_t Add(ReactionLogEntry entry) {
        entries().push_back(std::move(entry));
        return entries().size() - 1;
    }
    static std::vector<ReactionLogEntry>& entries() {
        static std::vector<ReactionLogEntry> log;
        return log;
    }
    static void Clear() { entries().clear(); }
};

} // namespace game
