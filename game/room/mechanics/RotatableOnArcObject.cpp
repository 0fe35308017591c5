/*
 * Turns a pointer drag into a place on a circle about the pivot. MouseDown fixes the radius and
 * two angles for the whole drag; MouseDrag adds the pointer's present angle to them, lets
 * MayMoveTo accept or refuse the result, and only then moves the object. The two exit flags
 * outlive the drag, so a new press does not free an object held at one end.
 */
#include "game/room/mechanics/RotatableOnArcObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/room/DraggableObject.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegrees = 180.0f / kPi;
} // namespace

// Negating theta makes the angle grow clockwise, the sine and cosine pair wraps it, and adding 90
// puts zero at the top. Right of the pivot, theta 0 gives 90; at -135 degrees the sum is 135 + 90
// = 225, which wraps to -135.
float RotatableOnArcObject::WindowAngle(float theta) {
    float a = std::atan2(std::sin(-theta), std::cos(-theta)) * kDegrees + 90.0f;
    if (a > 180.0f) a -= 360.0f;
    else if (a <= -180.0f) a += 360.0f;
    return a;
}

void RotatableOnArcObject::ResetArc() { pivotPosition = transform().position(); }

void RotatableOnArcObject::MouseDown(engine::Vec3 mousePosition) {
    InteractableObject::MouseDown(mousePosition);
    const engine::Vec3 o = transform().position();
    // Levelling the pivot with the object makes the distance below a radius in the x-y plane, as
    // MouseDrag uses it.
    pivotPosition.z = o.z;
    distanceFromPivot_ = engine::Vec3::distance(o, pivotPosition);
    engine::Vec3 p;
    if (!DraggableObject::ScreenToWorld(mousePosition, p)) return;
    // At the press point the pointer term in MouseDrag cancels startAngle_, leaving currentAngle_,
    // the object's own angle about the pivot, so the object does not jump to the pointer.
    startAngle_ = -std::atan2(pivotPosition.y - p.y, pivotPosition.x - p.x);
    currentAngle_ = kPi + std::atan2(pivotPosition.y - o.y, pivotPosition.x - o.x);
}

bool RotatableOnArcObject::MayMoveTo(float a) {
    if (a > arcAngle || a < arcStartAngle) {
        if (!allowFree) {
            // Only the first end passed is remembered. With a window of 0 to 45, going to 60 sets
            // exitOnMax_, and carrying on round to -100 does not set exitOnMin_.
            if (a > arcAngle && !exitOnMin_) exitOnMax_ = true;
            if (a < arcStartAngle && !exitOnMax_) exitOnMin_ = true;
            return false;
        }
    }
    if (exitOnMax_) {
        // Being inside the window is not enough: with a window of 0 to 180 left past 180, an angle
        // of 100 is still refused (80 away), while 140 is accepted (40 away).
        if (std::abs(a - arcAngle) >= kReturnWindow) return false;
        exitOnMax_ = false;
    }
    if (exitOnMin_) {
        if (std::abs(a - arcStartAngle) >= kReturnWindow) return false;
        exitOnMin_ = false;
    }
    return true;
}

void RotatableOnArcObject::MouseDrag(engine::Vec3 mousePosition) {
    InteractableObject::MouseDrag(mousePosition);
    engine::Vec3 q;
    if (!DraggableObject::ScreenToWorld(mousePosition, q)) return;
    const float theta = std::atan2(pivotPosition.y - q.y, pivotPosition.x - q.x) + startAngle_ + currentAngle_;
    if (!MayMoveTo(WindowAngle(theta))) return;
    const engine::GameObject* parent = gameObject()->parent();
    const float z = parent ? parent->transform().position().z : transform().position().z;
    const engine::Vec3 at{pivotPosition.x + distanceFromPivot_ * std::cos(theta),
                          pivotPosition.y + distanceFromPivot_ * std::sin(theta), z};
    transform().setPosition(at);
    if (!rotateImage) return;
    // Adding 180 turns the direction towards the pivot into the one away from it: straight above
    // the pivot, with no offset, this is -90 + 180 = 90 degrees.
    const float facing = (std::atan2(pivotPosition.y - at.y, pivotPosition.x - at.x) + angleOffset) * kDegrees + 180.0f;
    transform().setEulerAngles({0, 0, facing});
}

} // namespace game
