#pragma once
// The room background as an interactable. Its box collider (made 12.404
// local units high when it starts) gives the room camera its bounds; a press
// on it starts pulling a selected draggable bar item out, a drag pans the
// camera, and a tap (with no zoom zone open) plays the click sound and a puff.

#include "game/room/InteractableObject.h"

namespace game {

class Background : public InteractableObject {
public:
    static constexpr float ColliderHeight = 12.404f;

    void start() override;
    void MouseDown(engine::Vec3 mousePosition) override;
    void MouseDrag(engine::Vec3 mousePosition) override;
    void MouseUp(engine::Vec3 mousePosition, bool isClick) override;
};

} // namespace game
