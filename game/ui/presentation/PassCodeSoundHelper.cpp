/*
 * Asks the controller for one sound; the flag is set before the lookup, so an enable without a
 * controller also uses up the turn.
 */
#include "game/ui/presentation/PassCodeSoundHelper.h"

#include "game/level/reactions/ReactionController.h"

namespace game {

void PassCodeSoundHelper::onEnable() {
    if (onlyOnce) return;
    onlyOnce = true;
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction("PasscodeSound", CompletionType::Normal);
}

} // namespace game
