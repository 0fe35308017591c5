#pragma once
// An interactable that follows the pointer while held: its x and y move with
// the pointer's world movement since the press, its z stays. An item dragged
// out of the inventory never had a press on it, so both start points are
// zero and it sits right under the pointer. Released, it is hidden unless
// the object also carries a drop kind (DroppableObject,
// DraggableOnDropObject) that decides what the release means.

#include "game/room/InteractableObject.h"

namespace game {

class DraggableObject : public InteractableObject {
public:
    void start() override;

    void MouseDown(engine::Vec3 mousePosition) override;
    void MouseDrag(engine::Vec3 mousePosition) override;
    void MouseUp(engine::Vec3 mousePosition, bool isClick) override;

    void ReturnToStartPosition();

    // Screen pixels to world through the interaction camera (the main camera
    // when the controller has none); false when there is no camera at all.
    static bool ScreenToWorld(engine::Vec3 screen, engine::Vec3& world);

private:
    engine::Vec3 mouseStartPosition_{};
    engine::Vec3 objectStartPosition_{};
};

} // namespace game
