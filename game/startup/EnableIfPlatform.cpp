/*
 * Switches its object on or off by the platform list when enabled; an empty list hides it
 * everywhere.
 */
#include "game/startup/EnableIfPlatform.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace game {

void EnableIfPlatform::onEnable() {
    const bool listed = std::find(platformType.begin(), platformType.end(), startupStatics.platformType) != platformType.end();
    gameObject()->setActive(listed);
}

} // namespace game
