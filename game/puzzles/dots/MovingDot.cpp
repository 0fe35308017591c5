/*
 * Moves one circle along its track with a per-frame routine and judges where it stopped. Starting,
 * stopping and resetting all go through the one routine handle, and an incomplete dot neither
 * moves nor counts as correct.
 */
#include "game/puzzles/dots/MovingDot.h"

#include "engine/core/Time.h"

namespace game {

bool MovingDot::complete() const {
    return pointA.get() && pointB.get() && startPos.get() && finishPos.get() && circle.get();
}

void MovingDot::StartMovement(bool up) {
    // Ends an earlier run first; otherwise two routines would move the same circle and double its
    // speed.
    stopRoutine(move_);
    isStopped_ = false;
    goingUp_ = up;
    if (complete()) move_ = startRoutine(MoveCircle(), "MoveCircle");
}

void MovingDot::StopMovement() {
    isStopped_ = true;
    stopRoutine(move_);
}

void MovingDot::ResetPosition() {
    StopMovement();
    if (!complete()) return;
    circle->transform().setLocalPosition(startPos->transform().localPosition());
}

bool MovingDot::IsCorrect() const {
    if (!complete()) return false;
    const engine::Vec3 d = circle->transform().position() - finishPos->transform().position();
    // Squared lengths avoid a root: an offset of 0.5 by 0.6 gives 0.61, within 0.64, so it is
    // correct.
    return d.x * d.x + d.y * d.y + d.z * d.z <= kNear * kNear;
}

engine::Routine MovingDot::MoveCircle() {
    for (;;) {
        // Checked again each frame, since a handle may go null between frames.
        if (isStopped_ || !complete()) co_return;
        engine::Transform& t = circle->transform();
        engine::Vec3 p = t.localPosition();
        const float top = pointA->transform().localPosition().y, bottom = pointB->transform().localPosition().y;
        p.y += (goingUp_ ? speed : -speed) * engine::Time::deltaTime();
        if (p.y >= top) {
            p.y = top;
            goingUp_ = false;
        } else if (p.y <= bottom) {
            p.y = bottom;
            goingUp_ = true;
        }
        t.setLocalPosition(p);
        co_await engine::NextFrame{};
    }
}

} // namespace game
