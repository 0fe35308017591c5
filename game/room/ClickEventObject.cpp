/*
 * ForceClick goes straight to InteractableClicked, without any press, drag or release.
 */
#include "game/room/ClickEventObject.h"

#include "engine/core/Transform.h"

namespace game {

void ClickEventObject::ForceClick() { InteractableClicked(transform().position()); }

} // namespace game
