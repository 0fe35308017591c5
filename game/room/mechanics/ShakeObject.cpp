/*
 * Hands the collection on this same object to the controller once, at start. The controller must
 * exist by then, since a failed registration is logged and not tried again.
 */
#include "game/room/mechanics/ShakeObject.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractionController.h"

namespace game {

void ShakeObject::start() {
    InteractionController* controller = InteractionController::instance.get();
    auto* collection = gameObject()->getComponent<InteractableCollection>();
    if (!controller || !collection) {
        engine::Log::warning("ShakeObject", gameObject()->name() + ": no interaction controller or collection; shakes pass it by");
        return;
    }
    controller->RegisterForShake(collection);
}

} // namespace game
