/*
 * Scans the reaction events of the object's world for a matching SendMessage, and logs a report
 * when none is found.
 */
#include "game/puzzles/roomG/SceneCall.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/level/reactions/ReactionObject.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <string>

namespace game::scene_call {

bool isSent(const engine::GameObject& object, std::string_view function) {
    // Receivers are matched by name only, so an event meant for another object of the same name
    // also counts, and renaming the puzzle's object without its events brings the report.
    for (const ReactionObject* r : object.world().findObjectsOfType<ReactionObject>(true))
        for (const ReactionEvent& e : r->reactionEvents)
            if (e.reactionType == ReactionType::SendMessage && e.scriptName == object.name() && e.functionName == function)
                return true;
    return false;
}

void reportUnsent(std::string_view tag, const engine::GameObject& object, std::string_view function,
                  std::string_view waitsFor) {
    if (!isSent(object, function))
        puzzle::report(tag, &object,
                       "it waits for " + std::string(waitsFor) + ", but no reaction of the level sends it " +
                           std::string(function));
}

} // namespace game::scene_call
