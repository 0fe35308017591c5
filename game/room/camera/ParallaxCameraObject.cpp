/*
 * Turns a pointer drag into a clamped sideways move of the target object. The press records where
 * pointer and target were, and each drag step computes the position afresh from those two, so
 * rounding does not build up.
 */
#include "game/room/camera/ParallaxCameraObject.h"

#include "engine/render/Camera.h"
#include "game/room/InteractionController.h"

#include <algorithm>

namespace game {

namespace {

// Prefers the static camera because the dragged target may itself be a camera, whose movement
// would otherwise change the points being measured.
engine::Vec3 worldPoint(engine::Vec3 screen) {
    const InteractionController* interaction = InteractionController::instance.get();
    const engine::Camera* cam = interaction ? interaction->staticCamera.get() : nullptr;
    if (!cam) cam = engine::Camera::main();
    return cam ? cam->screenToWorldPoint(screen) : engine::Vec3{};
}

} // namespace

void ParallaxCameraObject::MouseDown(engine::Vec3 mousePosition) {
    mouseStartPosition = worldPoint(mousePosition);
    if (const engine::GameObject* target = cameraTransform.get()) objectStartPosition = target->transform().position();
}

void ParallaxCameraObject::MouseDrag(engine::Vec3 mousePosition) {
    InteractableObject::MouseDrag(mousePosition);
    engine::GameObject* target = cameraTransform.get();
    if (!target) return;
    // With the target at 2 and the pointer dragged from 1 to 1.5, x becomes 1.5.
    const float x = objectStartPosition.x - (worldPoint(mousePosition).x - mouseStartPosition.x);
    target->transform().setPosition({std::clamp(x, std::min(limitLeft, limitRight), std::max(limitLeft, limitRight)),
                                     objectStartPosition.y, objectStartPosition.z});
}

} // namespace game
