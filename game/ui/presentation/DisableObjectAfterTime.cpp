/*
 * Switches the object off when the delayed call comes due.
 */
#include "game/ui/presentation/DisableObjectAfterTime.h"

#include "engine/core/GameObject.h"

namespace game {

void DisableObjectAfterTime::Disable() { gameObject()->setActive(false); }

} // namespace game
