/*
 * Unregisters a destroyed controller unless another one has already replaced it.
 */
#include "game/room/mechanics/MultiEventController.h"

namespace game {

void MultiEventController::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

} // namespace game
