#pragma once
// The therapy device's knob: it points at the finger, and each hold turns
// the needle a tenth of the knob's turn that frame (the short way, the same
// sense) within [`minKazaljkaAngle`, `maxKazaljkaAngle`]. Unless the needle
// rests at a stop, the wheel the switch picks turns to the needle's range
// spread over a full turn: the left wheel is on position from 250 to 258
// degrees, the right from 320 to 335, and "pieceRelease" fires. A wheel
// keeps its angle and its flag while the other is driven.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "game/puzzles/roomI/Room_I2_TherapySwitch.h"

namespace game {

class Room_I2_TherapyKnob : public engine::Behaviour {
public:
    engine::Handle<Room_I2_TherapySwitch> prekidacGore;
    engine::Handle<engine::GameObject> PrekidacDolePivot;    // the knob's turning part
    engine::Handle<engine::GameObject> KazaljkaUSrediniPivot; // the needle
    engine::Handle<engine::GameObject> SimboliLevo;
    engine::Handle<engine::GameObject> SimboliDesno;
    float minKazaljkaAngle = -60.0f;
    float maxKazaljkaAngle = 60.0f;
    float limitedAngle2 = 0.0f; // the needle's angle
    bool simbolLevoNaPoziciji = false;
    bool simbolDesnoNaPoziciji = false;

    void Rotate(engine::Vec2 screenPos);
    // An angle above 180 taken below 0, then held within [min, max].
    static float NormalizeAngle(float angle, float min, float max);
    static float Map(float value, float fromMin, float fromMax, float toMin, float toMax);
    static bool IsInRange(float number, float min, float max) { return min <= number && number <= max; }
    // The wheel angle for a needle angle.
    float Mapped(float needleDegrees) const;

private:
    void Drive(engine::GameObject* wheel, bool& onPosition, float low, float high);
};

} // namespace game
