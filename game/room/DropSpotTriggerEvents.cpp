/*
 * Picks the enter or exit call list and runs it.
 */
#include "game/room/DropSpotTriggerEvents.h"

namespace game {

void DropSpotTriggerEvents::Invoke(bool enter) const { (enter ? onTriggerEnter : onTriggerExit).invoke(); }

} // namespace game
