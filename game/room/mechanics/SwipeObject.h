#pragma once
// Records the start of a swipe over the object (the pointer's world place at
// the press) until the release; no event or reaction comes of it.

#include "game/room/InteractableObject.h"

namespace game {

class SwipeObject : public InteractableObject {
public:
    void MouseDown(engine::Vec3 mousePosition) override;
    void MouseUp(engine::Vec3 mousePosition, bool isClick) override;
    void ObjectSwiped() {}

    bool SwipeStarted() const { return startedSwipe_; }
    engine::Vec3 SwipeStart() const { return mouseStartPosition_; }

private:
    bool startedSwipe_ = false;
    engine::Vec3 mouseStartPosition_{};
};

} // namespace game
