#pragma once
// One line of the reaction log: which object answered which reaction, when,
// and what came of it.

#include "game/level/reactions/CompletionType.h"
#include "game/level/reactions/ReactionEvent.h"

#include <string>

namespace game {

enum class ReactionOutcome {
    Acted,    // the response did its work
    Recorded, // written here only: nothing in the game drives this kind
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

    bool operator==(const ReactionLogEntry&) const = default;
};

} // namespace game
