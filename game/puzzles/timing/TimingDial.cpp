/*
 * Each frame the dial judges its angle, sums its time in the window and then turns. A press only
 * reports the dial's index through intEvent; whether the dial stops is up to the listener, which
 * clears shouldRotate.
 */
#include "game/puzzles/timing/TimingDial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

namespace {
constexpr const char* kWindowReactions[] = {"stopcountingVelika", "stopcountingSrednja", "stopcountingMala"};
}

float TimingDial::angle() const { return engine::wrapDegrees(transform().localEulerAngles().z); }

void TimingDial::update() {
    // The angle is judged before this frame's turn, so onPosition describes where the previous
    // frame left the dial.
    onPosition = InWindow(angle());
    const float dt = engine::Time::deltaTime();
    if (onPosition) {
        timer += dt;
        if (timer >= interval) {
            // Time beyond the interval is dropped: at 1.02 of 1 second the sum restarts from 0.
            timer = 0;
            CheckFinish();
        }
    }
    if (shouldRotate) {
        engine::Vec3 e = transform().localEulerAngles();
        e.z -= speed * dt;
        transform().setLocalEulerAngles(e);
        totalRotation += speed * dt;
    }
}

void TimingDial::Pressed() {
    if (shouldRotate) intEvent.raise(kazaljke);
}

void TimingDial::SetUpStartPosition() {
    engine::Vec3 e = transform().localEulerAngles();
    e.z = kStartAngle;
    transform().setLocalEulerAngles(e);
    totalRotation = 0;
}

void TimingDial::CheckFinish() {
    if (kazaljke >= 0 && kazaljke < 3) puzzle::fire(kWindowReactions[kazaljke]);
    checkFinishEvent.invoke();
}

} // namespace game
