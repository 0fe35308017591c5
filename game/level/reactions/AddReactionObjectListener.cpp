/*
 * Walks the reaction objects under its own object at start and has each set up its listeners.
 */
#include "game/level/reactions/AddReactionObjectListener.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/level/reactions/ReactionObject.h"

#include <exception>

namespace game {

void AddReactionObjectListener::start() {
    for (ReactionObject* object : gameObject()->getComponentsInChildren<ReactionObject>(true)) {
        // The try sits inside the loop, so a throw ends one object's registration and not the
        // walk.
        try {
            object->InitializeListeners();
        } catch (const std::exception& e) {
            engine::Log::error("AddReactionObjectListener",
                               object->gameObject()->name() + " could not be registered: " + e.what());
        }
    }
}

} // namespace game
