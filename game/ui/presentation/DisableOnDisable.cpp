/*
 * Turns disabling this one component into deactivating the whole object.
 */
#include "game/ui/presentation/DisableOnDisable.h"

#include "engine/core/GameObject.h"

namespace game {

void DisableOnDisable::onDisable() { gameObject()->setActive(false); }

} // namespace game
