#pragma once
// What each reaction kind does: one handler per `ReactionType`, found by
// `ReactionResponses::of`. A handler may work on the answering object when
// the reaction fires (`prepare`, on the object's own entry: false skips the
// response), may look at the routine that will act (`started`), acts when
// the entry's delay has run out (`act`), and tells the playing time its
// response adds to the delay for the hint timing (`playingTime`: none when
// the entry is left out of it). A kind without `act` is only written to the
// reaction log (outcome Recorded).

#include "engine/core/Routine.h"
#include "game/level/reactions/ReactionEvent.h"
#include "game/level/reactions/ReactionLogEntry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class ReactionObject;

// The response being played. `owner` is null once the answering object is
// destroyed; `entry` is the response's own copy of the entry, and `stored()`
// the owner's entry it came from, for the choices that stay in it; `detail`
// is what the log line says beside the outcome.
struct ReactionResponse {
    ReactionObject* owner = nullptr;
    const std::string& objectName;
    ReactionEvent& entry;
    std::string& detail;
    size_t index = 0; // in the owner's entries
    engine::Routine then; // a second wait of the response, run after it acted

    ReactionEvent* stored() const;
};

struct ReactionKindHandler {
    bool (*prepare)(ReactionObject& owner, ReactionEvent& entry) = nullptr;
    void (*started)(ReactionObject& owner, const ReactionEvent& entry, engine::RoutineHandle response) = nullptr;
    ReactionOutcome (*act)(ReactionResponse& response) = nullptr;
    std::optional<float> (*playingTime)(const ReactionObject& owner, const ReactionEvent& entry) = nullptr;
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
