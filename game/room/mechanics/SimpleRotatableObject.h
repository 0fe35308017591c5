#pragma once
// A room object that turns about its pivot (its position plus
// positionPivotOffset) so that it keeps the angle to the pointer it had at
// the press, measured on the screen. With limitAngles the angle is clamped
// to minAngle..maxAngle degrees as computed (not wrapped first).

#include "game/room/InteractableObject.h"

namespace game {

class SimpleRotatableObject : public InteractableObject {
public:
    bool enableRotation = true;
    engine::Vec3 positionPivotOffset{};
    bool limitAngles = false;
    float minAngle = -180.0f;
    float maxAngle = 180.0f;

    void MouseDown(engine::Vec3 mousePosition) override;
    void MouseDrag(engine::Vec3 mousePosition) override;

private:
    engine::Vec3 myPosition_{}; // the pivot in screen pixels at the press
    float angleOffset_ = 0;     // degrees
};

} // namespace game
