#pragma once
// An interactable whose drag moves a transform (a camera or any object)
// sideways between limitLeft and limitRight, against the pointer: dragging
// right moves it left. Points go through the interaction controller's
// static camera.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/room/InteractableObject.h"

namespace game {

class ParallaxCameraObject : public InteractableObject {
public:
    engine::Handle<engine::GameObject> cameraTransform;
    float limitLeft = 0;
    float limitRight = 0;

    void MouseDown(engine::Vec3 mousePosition) override;
    void MouseDrag(engine::Vec3 mousePosition) override;

private:
    engine::Vec3 mouseStartPosition{};
    engine::Vec3 objectStartPosition{};
};

} // namespace game
