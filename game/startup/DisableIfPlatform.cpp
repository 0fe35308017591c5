/*
 * Checks the current platform against two lists and switches the object off as it is enabled.
 */
#include "game/startup/DisableIfPlatform.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace game {

bool DisableIfPlatform::HidesOn(PlatformType current) const {
    auto lists = [current](const std::vector<PlatformType>& l) { return std::find(l.begin(), l.end(), current) != l.end(); };
    // Without the empty test, an unset notType would hide the object everywhere.
    return lists(platformType) || (!notType.empty() && !lists(notType));
}

void DisableIfPlatform::onEnable() {
    if (HidesOn(startupStatics.platformType)) gameObject()->setActive(false);
}

} // namespace game
