/*
 * Press and release only switch the flag and store the start; the stored place is not reset by the
 * release, so check SwipeStarted() first.
 */
#include "game/room/mechanics/SwipeObject.h"

#include "game/room/DraggableObject.h"

namespace game {

void SwipeObject::MouseDown(engine::Vec3 mousePosition) {
    InteractableObject::MouseDown(mousePosition);
    startedSwipe_ = true;
    DraggableObject::ScreenToWorld(mousePosition, mouseStartPosition_);
}

void SwipeObject::MouseUp(engine::Vec3 mousePosition, bool isClick) {
    InteractableObject::MouseUp(mousePosition, isClick);
    startedSwipe_ = false;
}

} // namespace game
