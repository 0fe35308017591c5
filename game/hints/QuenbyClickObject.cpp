/*
 * Passes a click on to ReactionController as one fixed reaction; without a controller the click
 * does nothing.
 */
#include "game/hints/QuenbyClickObject.h"

#include "game/hints/QuenbyObject.h"
#include "game/level/reactions/ReactionController.h"

namespace game {

void QuenbyClickObject::InteractableClicked(engine::Vec3) {
    if (ReactionController* bus = ReactionController::instance.get())
        bus->InvokeReaction(QuenbyObject::kClickReaction, CompletionType::Simulation);
}

} // namespace game
