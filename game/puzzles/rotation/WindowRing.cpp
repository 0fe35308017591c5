/*
 * Turns a ring with the finger and judges where it is left. Pressed stores the finger's and the
 * ring's angles, and Rotate works from that pair, so a grab must come before a turn. CheckPosition
 * then sets the ring's state, snaps it and tells its listeners.
 */
#include "game/puzzles/rotation/WindowRing.h"

#include "engine/math/Quaternion.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <cmath>

namespace game {

namespace {
constexpr float kDegrees = puzzle::kDegreesPerRadian;
using puzzle::wrap360;
} // namespace

float WindowRing::Angle() const {
    const engine::GameObject* p = pivot.get();
    if (!p) return 0.0f;
    return puzzle::zAngle(*p);
}

// Reads the pivot untested, so callers check it first. The 90 degrees taken off cancel out in
// Rotate, which uses the difference of two such angles.
float WindowRing::FingerAngle(engine::Vec2 screenPos) const {
    const engine::Vec3 w = puzzle::screenToWorld(screenPos);
    engine::Vec3 c = pivot->transform().position();
    return std::atan2(w.y - c.y, w.x - c.x) * kDegrees - 90.0f;
}

void WindowRing::Pressed(engine::Vec2 screenPos) {
    if (!pivot.get()) return;
    originalTouchAng_ = FingerAngle(screenPos);
    originalRotAng_ = Angle();
}

float WindowRing::Rotate(engine::Vec2 screenPos) {
    engine::GameObject* p = pivot.get();
    if (!p) return 0.0f;
    const float before = Angle();
    // Counted from the grab, so rounding does not add up over frames: ring at 30, finger from 10
    // to 50, gives 70.
    float a = originalRotAng_ + (FingerAngle(screenPos) - originalTouchAng_);
    if (a < 0) a += 360.0f;
    p->transform().setRotation(engine::Quat::euler(0, 0, a));
    // From 359 to 1 this is -358, which leaves a linked ring at the same angle as +2 would.
    const float turned = Angle() - before;
    for (const RingLink& link : linkedRings)
        if (WindowRing* other = link.otherObj.get(); other && other != this) other->TurnBy(link.reversed ? -turned : turned);
    return std::fabs(turned);
}

void WindowRing::TurnBy(float degrees) {
    if (engine::GameObject* p = pivot.get()) p->transform().setRotation(engine::Quat::euler(0, 0, Angle() + degrees));
}

void WindowRing::CheckPosition() {
    engine::GameObject* p = pivot.get();
    if (!p || !named()) {
        onPosition = false;
        return;
    }
    const float d = OffSnap();
    onPosition = edgesInWindow ? d <= window : d < window;
    if (!onPosition) return;
    Snap();
    checkFinishEvent.raise();
}

// Ring at 350, snap angle 10: 520 wraps to 160, and 160 - 180 gives 20 degrees.
float WindowRing::OffSnap() const { return std::fabs(wrap360(Angle() - snapAngle + 180.0f) - 180.0f); }

void WindowRing::Snap() {
    if (engine::GameObject* p = pivot.get()) p->transform().setEulerAngles({0, 0, snapAngle});
}

} // namespace game
