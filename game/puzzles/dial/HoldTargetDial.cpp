/*
 * Runs a wheel that must visit its targets in list order within a single grab. Pressed() fixes the
 * centre and the grab offset, Holding() turns the wheel and judges it each frame, and Released()
 * sends it back. ResetRoutine() does the turning back over several frames, with restart_ set so
 * that the input methods ignore the wheel until backAtStart() clears it. The confirmed targets,
 * the turn sum and the wait timer together describe the progress of the current grab.
 */
#include "game/puzzles/dial/HoldTargetDial.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/level/audio/SoundManager.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kAtStart = 0.1f; // degrees: the turn back has ended
}

void HoldTargetDial::awake() {
    OnceFinishedController::awake();
    // speed_ has to be above zero: ResetRoutine() would loop forever with a step of zero, and a
    // negative step would give std::clamp a lower bound above its upper one.
    speed_ = wheelRestartSpeed > 0 ? wheelRestartSpeed : kFallbackRestartSpeed;
    if (wheelRestartSpeed <= 0)
        puzzle::report(actualMiniGameID, gameObject(),
                       "turn-back speed " + std::to_string(wheelRestartSpeed) + " never brings the wheel back; " +
                           std::to_string(kFallbackRestartSpeed) + " is used");
}

std::string HoldTargetDial::Unsolvable() const {
    if (!wheel.get()) return "it has no wheel";
    if (winPositions.empty()) return "it has no target";
    if (rotateOffset <= 0) return "a tolerance of zero or less cannot be met by a turned wheel";
    if (holdTimeToConfirm < 0) return "a negative hold time";
    return {};
}

// The angle the wheel has at this moment is the one every reset returns to.
void HoldTargetDial::start() {
    restartAngle_ = angle();
    showIndicator(false);
}

float HoldTargetDial::angle() const {
    const engine::GameObject* w = wheel.get();
    return w ? puzzle::zAngle(*w) : 0.0f;
}

void HoldTargetDial::setAngle(float degrees) {
    if (engine::GameObject* w = wheel.get()) w->transform().setEulerAngles({0, 0, puzzle::wrap360(degrees)});
}

void HoldTargetDial::showIndicator(bool shown) const {
    if (engine::GameObject* o = correctPositionIndicator.get()) o->setActive(shown);
}

void HoldTargetDial::setVolume(float volume) const {
    if (SoundManager* sound = SoundManager::instance.get()) sound->ChangeVolume(loopSound, volume);
}

float HoldTargetDial::pointerAngle(engine::Vec2 screenPos) const {
    return std::atan2(screenPos.y - centre_.y, screenPos.x - centre_.x) * puzzle::kDegreesPerRadian;
}

DialTarget* HoldTargetDial::next() {
    for (DialTarget& t : winPositions)
        if (!t.finished) return &t;
    return nullptr;
}

void HoldTargetDial::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    engine::GameObject* w = wheel.get();
    if (!w || hit.gameObject() != w || solved() || restart_) return;
    const engine::Vec3 c = w->transform().position();
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vec3 s = camera ? camera->worldToScreenPoint(c) : c;
    // Set before pointerAngle() is called below, since that measures about centre_. It is not
    // updated during the grab.
    centre_ = {s.x, s.y};
    const engine::Vec3 right = w->transform().right();
    // The offset keeps the wheel from jumping to the finger: grabbed at pointer angle 30 with the
    // wheel at 50, it is 20, so moving the pointer to 40 turns the wheel to 60.
    offset_ = std::atan2(right.y, right.x) * puzzle::kDegreesPerRadian - pointerAngle(screenPos);
    held_ = true;
    rotateDirection_ = 0;
    puzzle::fire("pressPiece");
}

void HoldTargetDial::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (!held_ || solved() || restart_) return;
    const float before = angle();
    setAngle(pointerAngle(screenPos) + offset_);
    const float now = angle();
    // Taking the shorter way keeps the sum right across the seam: 350 to 10 adds 20, not -340.
    rotateDirection_ += puzzle::shorterTurn(before, now);
    if (DialTarget* target = next()) {
        const bool on = std::fabs(puzzle::shorterTurn(now, target->staticAngle)) <= rotateOffset;
        showIndicator(on);
        puzzle::fire("pieceRelease");
        // With a threshold of 1.5 and a counterclockwise target, a sum of 2 is the good way, -2 on
        // the target resets the wheel, and 1 only keeps the timer at zero while the grab goes on.
        const bool goodWay = target->counterclockwise ? rotateDirection_ > directionThreshold
                                                      : rotateDirection_ < -directionThreshold;
        if (!on) {
            // Leaving the target loses the time gathered, so the hold must be unbroken.
            waitTimer_ = 0;
        } else if (goodWay) {
            waitTimer_ += engine::Time::deltaTime();
            if (waitTimer_ >= holdTimeToConfirm) {
                target->finished = true;
                waitTimer_ = 0;
                // The next target needs its own turn, counted from here. The sum is then below the
                // threshold, so resting on this spot does not count as a wrong turn.
                rotateDirection_ = 0;
                if (!next()) Finish();
            }
        } else if (std::fabs(rotateDirection_) >= directionThreshold) {
            held_ = false;
            ResetGame();
            return;
        } else {
            waitTimer_ = 0;
        }
    }
    // A turn of 0.46 degrees in a frame gives volume 0.2; from 0.92 degrees on the cap of 0.4
    // applies.
    setVolume(std::min(std::fabs(now - before) / 2.3f, 0.4f));
}

void HoldTargetDial::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (!held_ || solved() || restart_) return;
    puzzle::fire("releasePiece");
    setVolume(0);
    ResetGame();
    waitTimer_ = 0;
    rotateDirection_ = 0;
    held_ = false;
    showIndicator(false);
}

void HoldTargetDial::ResetGame() {
    // Stops a turn back that is still running, so that two routines never move the wheel at once.
    stopRoutine(reset_);
    reset_ = startRoutine(ResetRoutine(), kResetBlock);
}

engine::Routine HoldTargetDial::ResetRoutine() {
    puzzle::fire("resetGame");
    setVolume(0);
    BlockAnimation(kResetBlock);
    restart_ = true;
    for (DialTarget& t : winPositions) t.finished = false;
    held_ = false;
    showIndicator(false);
    for (;;) {
        const float remaining = puzzle::shorterTurn(angle(), restartAngle_);
        if (std::fabs(remaining) <= kAtStart) break;
        const float step = speed_ * 100.0f * engine::Time::deltaTime();
        // The clamp prevents overshoot: at speed 1 and a frame of 0.02 seconds the step is 2
        // degrees, so 5 remaining degrees are covered as 2, 2 and 1.
        setAngle(angle() + std::clamp(remaining, -step, step));
        co_await engine::NextFrame{};
    }
    backAtStart();
}

void HoldTargetDial::backAtStart() {
    // The loop may stop up to kAtStart short; setting the angle outright keeps small errors from
    // adding up over many resets.
    setAngle(restartAngle_);
    restart_ = false;
    waitTimer_ = 0;
    UnblockAnimation(kResetBlock);
}

void HoldTargetDial::OnControllerDisabled() {
    OnceFinishedController::OnControllerDisabled();
    // A solved wheel stays where it is, and one neither held nor turning back has nothing to undo.
    if (solved() || (!held_ && !restart_)) return;
    // The turn back is a routine of the shut close-up: it would never end.
    stopRoutine(reset_);
    for (DialTarget& t : winPositions) t.finished = false;
    held_ = false;
    rotateDirection_ = 0;
    showIndicator(false);
    setVolume(0);
    backAtStart();
}

void HoldTargetDial::OnFinish() { showIndicator(false); }

void HoldTargetDial::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
