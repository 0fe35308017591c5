/*
 * Converts the finger's position into a knob angle, the knob's turn into a needle angle, and the
 * needle angle into the angle of one wheel. Rotate runs the whole chain on each hold and Drive
 * records whether the wheel is in its target range. `limitedAngle2` carries the needle's angle
 * from one hold to the next.
 */
#include "game/puzzles/roomI/Room_I2_TherapyKnob.h"

#include "engine/math/Quaternion.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <cmath>

namespace game {

float Room_I2_TherapyKnob::NormalizeAngle(float angle, float min, float max) {
    if (angle > 180.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

float Room_I2_TherapyKnob::Map(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return (value - fromMin) * (toMax - toMin) / (fromMax - fromMin) + toMin;
}

// Undoes the wrap past 0 before scaling. With limits -60 and 60, a needle at -30 becomes 330, then
// -30 again, then (-30 + 60) * 360 / 120 = 90.
float Room_I2_TherapyKnob::Mapped(float needleDegrees) const {
    const float e = puzzle::wrap360(needleDegrees);
    return Map(NormalizeAngle(e, minKazaljkaAngle, maxKazaljkaAngle), minKazaljkaAngle, maxKazaljkaAngle, 0, 360);
}

void Room_I2_TherapyKnob::Rotate(engine::Vec2 screenPos) {
    engine::GameObject* knob = PrekidacDolePivot.get();
    if (!knob || maxKazaljkaAngle <= minKazaljkaAngle) return;
    // Must be read before the rotation is set, as the turn is the difference between the two
    // readings.
    const float before = puzzle::zAngle(*knob);
    const engine::Vec3 w = puzzle::screenToWorld(screenPos);
    const engine::Vec3 c = knob->transform().position();
    knob->transform().setRotation(engine::Quat::euler(0, 0, std::atan2(w.y - c.y, w.x - c.x) * puzzle::kDegreesPerRadian));
    const float after = puzzle::zAngle(*knob);
    const float d = -puzzle::shorterTurn(after, before); // the knob's turn, counterclockwise positive
    // With the default limits, a knob turn of 30 degrees moves the needle 3 and the wheel 9.
    limitedAngle2 = std::clamp(limitedAngle2 + d / 10.0f, minKazaljkaAngle, maxKazaljkaAngle);
    if (engine::GameObject* needle = KazaljkaUSrediniPivot.get())
        needle->transform().setRotation(engine::Quat::euler(0, 0, limitedAngle2));
    // Exact comparison works because clamp returns the limit itself.
    if (limitedAngle2 == minKazaljkaAngle || limitedAngle2 == maxKazaljkaAngle) return; // at a stop
    const Room_I2_TherapySwitch* picker = prekidacGore.get();
    // Without a switch the left wheel is driven.
    if (!picker || picker->levo) Drive(SimboliLevo.get(), simbolLevoNaPoziciji, 250, 258);
    if (picker && picker->desno) Drive(SimboliDesno.get(), simbolDesnoNaPoziciji, 320, 335);
    puzzle::fire("pieceRelease");
}

void Room_I2_TherapyKnob::Drive(engine::GameObject* wheel, bool& onPosition, float low, float high) {
    const float m = Mapped(limitedAngle2);
    if (wheel) wheel->transform().setRotation(engine::Quat::euler(0, 0, m));
    onPosition = IsInRange(m, low, high);
}

} // namespace game
