#pragma once
// What each reaction kind does: one handler per `ReactionType`, found by
// `ReactionResponses::of`. A handler may check the answering object when
// the reaction fires (`prepare`: false skips the response), acts when the
// entry's delay has run out (`act`), and may add playing time to the
// entry's delay for the hint timing (`extraSeconds`). A kind without `act`
// is only written to the reaction log (outcome Recorded).

#include "game/level/reactions/ReactionEvent.h"
#include "game/level/reactions/ReactionLogEntry.h"

#include <string>

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class ReactionObject;

// The response being played. `owner` is null once the answering object is
// destroyed; `detail` is what the log line says beside the outcome.
struct ReactionResponse {
    ReactionObject* owner = nullptr;
    const std::string& objectName;
    const ReactionEvent& entry;
    std::string& detail;
};

struct ReactionKindHandler {
    bool (*prepare)(ReactionObject& owner, const ReactionEvent& entry) = nullptr;
    ReactionOutcome (*act)(ReactionResponse& response) = nullptr;
    float extraSeconds = 0;
};

class ReactionResponses {
public:
    static const ReactionKindHandler& of(ReactionType kind);
    // False for a value outside the enumeration (bad data).
    static bool known(ReactionType kind);
};

// True when the object has a component of the registered type named, or of
// a type derived from it.
bool hasComponentOfType(const engine::GameObject& object, std::string_view typeName);

} // namespace game
