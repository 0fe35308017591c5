/*
 * Switches a token's light, if it has one, to match its position.
 */
#include "game/puzzles/sliding/SlidingToken.h"

namespace game {

void SlidingToken::CheckGreenLight() {
    if (engine::GameObject* light = greenLight.get()) light->setActive(isOnFinalPos());
}

} // namespace game
