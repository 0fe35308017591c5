/*
 * The delay is read once, at start, and handed to the world.
 */
#include "game/level/content/SelfDestruct.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void SelfDestruct::start() { gameObject()->world().destroy(gameObject(), destroyAfterSeconds); }

} // namespace game
