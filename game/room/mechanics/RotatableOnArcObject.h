#pragma once
// A room object that moves on a circle about `pivotPosition` by the angle the
// pointer turns about the pivot since the press. Its window angle (0 straight
// above the pivot, growing clockwise, in (-180, 180]) is held between
// arcStartAngle and arcAngle unless allowFree. Leaving the window past one
// end stops it and remembers that end, also across presses; it moves again
// only once the pointer comes back within kReturnWindow degrees of that end,
// so it never jumps to the other end round the back of the circle. With
// rotateImage it turns to face the pivot (plus angleOffset radians).

#include "game/room/InteractableObject.h"

namespace game {

class RotatableOnArcObject : public InteractableObject {
public:
    static constexpr float kReturnWindow = 50.0f;

    engine::Vec3 pivotPosition{};
    float arcAngle = 45.0f;     // degrees, upper end of the window
    float arcStartAngle = 0.0f; // degrees, lower end
    bool rotateImage = true;
    float angleOffset = 0.0f; // radians
    bool allowFree = true;

    void MouseDown(engine::Vec3 mousePosition) override;
    void MouseDrag(engine::Vec3 mousePosition) override;

    // The object's present position becomes the pivot.
    void ResetArc();
    // The window angle in degrees of a place at angle `theta` (radians, as
    // atan2) about the pivot.
    static float WindowAngle(float theta);
    bool ExitOnMax() const { return exitOnMax_; }
    bool ExitOnMin() const { return exitOnMin_; }

private:
    // False when the window holds the object at this angle.
    bool MayMoveTo(float windowAngle);

    float startAngle_ = 0;
    float currentAngle_ = 0;
    float distanceFromPivot_ = 0;
    bool exitOnMax_ = false;
    bool exitOnMin_ = false;
};

} // namespace game
