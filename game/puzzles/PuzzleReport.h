#pragma once
// Helpers the puzzle controllers share. puzzlePath names a puzzle object for
// load reports: the path from its scene root (the room) down to the object,
// "Room/CloseUp/Locker"; reportUnsolvable logs why a puzzle's data cannot be
// solved (nothing when `why` is empty). finishPuzzle finishes a solved or skipped puzzle once:
// it sets `finished`, logs `line` and tells the mini-game hub; a second call
// does nothing.

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/level/minigame/MinigameController.h"

#include <string>
#include <string_view>

namespace game {

inline std::string puzzlePath(const engine::GameObject* object) {
    std::string path;
    for (const engine::GameObject* o = object; o; o = o->parent()) path = o->name() + (path.empty() ? "" : "/") + path;
    return path.empty() ? std::string("(no object)") : path;
}

inline void reportUnsolvable(std::string_view tag, const engine::GameObject* object, const std::string& why) {
    if (!why.empty()) engine::Log::error(tag, puzzlePath(object) + ": cannot be solved, only skipped: " + why);
}

inline void finishPuzzle(bool& finished, std::string_view tag, std::string_view line) {
    if (finished) return;
    finished = true;
    engine::Log::info(tag, line);
    if (MinigameController* hub = MinigameController::instance.get()) hub->Finish();
    else engine::Log::error(tag, "solved without a mini-game hub; the room is not told");
}

} // namespace game
