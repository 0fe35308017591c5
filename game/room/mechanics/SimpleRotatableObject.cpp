/*
 * Works in screen space: MouseDown stores the pivot's screen place and the gap between the
 * object's angle and the pointer's, and MouseDrag adds that gap to the pointer's new angle. Both
 * stay fixed until the next press, so a camera or object that moves during the drag does not shift
 * the centre.
 */
#include "game/room/mechanics/SimpleRotatableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/room/InteractionController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

float angleAbout(engine::Vec3 centre, engine::Vec3 point) {
    return std::atan2(point.y - centre.y, point.x - centre.x) * kDegrees;
}
} // namespace

void SimpleRotatableObject::MouseDown(engine::Vec3 mousePosition) {
    InteractableObject::MouseDown(mousePosition);
    engine::Camera* camera = nullptr;
    if (InteractionController* controller = InteractionController::instance.get())
        camera = controller->interactionCamera.get();
    if (!camera) camera = engine::Camera::main();
    if (!camera) {
        engine::Log::warning("SimpleRotatableObject", gameObject()->name() + ": no camera to turn through");
        return;
    }
    myPosition_ = camera->worldToScreenPoint(transform().position() + positionPivotOffset);
    const engine::Vec3 right = transform().right();
    // With the object at 30 degrees and the pointer at 100 the offset is -70, so moving the
    // pointer to 120 turns the object to 50.
    angleOffset_ = std::atan2(right.y, right.x) * kDegrees - angleAbout(myPosition_, mousePosition);
}

void SimpleRotatableObject::MouseDrag(engine::Vec3 mousePosition) {
    InteractableObject::MouseDrag(mousePosition);
    if (!enableRotation) return;
    float a = angleAbout(myPosition_, mousePosition) + angleOffset_;
    // std::clamp needs an upper bound no lower than the lower one; with maxAngle below minAngle
    // the object is held at minAngle.
    if (limitAngles) a = std::clamp(a, minAngle, std::max(minAngle, maxAngle));
    transform().setEulerAngles({0, 0, a});
}

} // namespace game
