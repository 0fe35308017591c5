/*
 * Resolves the name to a handle once at start, and later passes that mini-game to the hub, which
 * makes it current before finishing it.
 */
#include "game/level/minigame/MiniGameFinisher.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/World.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"

namespace game {

namespace {
constexpr const char* kTag = "MiniGameFinisher";
}

void MiniGameFinisher::start() {
    minigame = nullptr;
    // There is no break, so a later match replaces an earlier one.
    for (MinigameObject* m : gameObject()->world().findObjectsOfType<MinigameObject>(true))
        if (m->GetInteractableName() == minigameName) minigame = m;
    if (!minigame) engine::Log::warning(kTag, "no mini-game named \"" + minigameName + "\" in the scene");
}

void MiniGameFinisher::Finish() {
    MinigameObject* m = minigame.get();
    MinigameController* hub = MinigameController::instance.get();
    if (!m || !hub) {
        // When both are missing, the message names the missing mini-game, not the hub.
        engine::Log::error(kTag, "cannot finish \"" + minigameName + "\": " + (m ? "no mini-game hub" : "no such mini-game"));
        return;
    }
    hub->Finish(m);
}

} // namespace game
