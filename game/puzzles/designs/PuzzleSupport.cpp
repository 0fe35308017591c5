#include "game/puzzles/designs/PuzzleSupport.h"

#include "engine/log/Log.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/level/reactions/ReactionController.h"

namespace game::puzzle {

std::string objectPath(const engine::GameObject* object) {
    if (!object) return "?";
    std::string path = object->name();
    for (const engine::GameObject* p = object->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

void fire(const std::string& id) {
    if (id.empty()) return;
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction(id, CompletionType::Normal);
}

bool finishThroughHub(std::string_view who) {
    MinigameController* hub = MinigameController::instance.get();
    if (!hub || !hub->currentMinigame.get()) {
        engine::Log::error(who, "solved while no mini-game is open; it stays playable");
        return false;
    }
    hub->Finish();
    return true;
}

void finishOnce(bool& finished, std::string_view who) {
    if (finished || !finishThroughHub(who)) return;
    finished = true;
    engine::Log::info(who, "Finished!");
}

} // namespace game::puzzle
