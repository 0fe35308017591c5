/*
 * Steps an arm segment through a list of angles with a routine that eases the rotation frame by
 * frame. `turning_` and `target_` describe the running turn, so that a new press can drop it and a
 * disable can complete it.
 */
#include "game/puzzles/robotarm/ArmSegment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/QuatBlend.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {
constexpr const char* kTag = "ArmSegment";
constexpr float kDoneDegrees = 0.01f;
constexpr float kExactDegrees = 0.1f;
} // namespace

void ArmSegment::start() { InitializeCurrentIndex(); }

void ArmSegment::InitializeCurrentIndex() {
    if (rotationAngles.empty()) return;
    float z = transform().localEulerAngles().z;
    // Brings the angle into the signed range the list uses: 350 becomes -10, which in the default
    // list is index 1. The equal entry at index 9 loses, since only a strictly nearer one replaces
    // the best.
    if (z > 180) z -= 360;
    size_t best = 0;
    for (size_t k = 1; k < rotationAngles.size(); ++k)
        if (std::fabs(rotationAngles[k] - z) < std::fabs(rotationAngles[best] - z)) best = k;
    currentIndex = static_cast<int>(best);
    if (std::fabs(rotationAngles[best] - z) >= kExactDegrees)
        engine::Log::warning(kTag, gameObject()->name() + ": the angle " + std::to_string(z) +
                                       " is not in the list; set to the nearest index " + std::to_string(best) + " (" +
                                       std::to_string(rotationAngles[best]) + ")");
}

void ArmSegment::RotateToNextAngle() {
    if (turning_) {
        stopRoutine(rotateRoutine_);
        turning_ = false;
    }
    if (rotationAngles.empty()) {
        engine::Log::error(kTag, gameObject()->name() + ": the list of rotation angles is empty");
        return;
    }
    const int n = static_cast<int>(rotationAngles.size());
    // `currentIndex` is public and may be out of range; the double remainder also handles
    // negatives, so -1 of 24 becomes 23.
    currentIndex = ((currentIndex % n) + n) % n;
    target_ = rotationAngles[static_cast<size_t>(currentIndex)];
    currentIndex = (currentIndex + 1) % n;
    turning_ = true;
    rotateRoutine_ = startRoutine(SmoothRotate(target_), "SmoothRotate");
}

engine::Routine ArmSegment::SmoothRotate(float degrees) {
    const engine::Quat target = engine::Quat::euler(0, 0, degrees);
    engine::Transform& t = transform();
    while (engine::angleBetween(t.localRotation(), target) > kDoneDegrees) {
        // The clamp stops a long frame from overshooting: 0.5 s at speed 5 would give 2.5.
        const float share = std::clamp(engine::Time::deltaTime() * rotationSpeed, 0.0f, 1.0f);
        t.setLocalRotation(engine::slerp(t.localRotation(), target, share));
        co_await engine::NextFrame{};
    }
    // Ending the turn first lets listeners see the exact angle and turning() as false.
    EndTurn();
    checkFinishEvent.raise();
}

void ArmSegment::EndTurn() {
    transform().setLocalRotation(engine::Quat::euler(0, 0, target_));
    turning_ = false;
}

void ArmSegment::onDisable() {
    if (!turning_) return;
    stopRoutine(rotateRoutine_);
    EndTurn();
    // The event is held back until onEnable, which clears the flag before raising it so that it is
    // sent once.
    endPending_ = true;
}

void ArmSegment::onEnable() {
    if (!endPending_) return;
    endPending_ = false;
    checkFinishEvent.raise();
}

} // namespace game
