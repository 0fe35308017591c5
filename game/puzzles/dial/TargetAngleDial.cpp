/*
 * Runs a dial that is judged when it is let go. Pressed() fixes the centre and grab offset,
 * Holding() turns the dial and sums the movement, and Released() passes the result to Judge(),
 * which confirms the next target or spends a try. A reset is shared between two methods:
 * ResetRoutine() sets restart_ and waits, while update() moves the dial a step each frame until
 * the wait is over. Input is ignored as long as restart_ is set.
 */
#include "game/puzzles/dial/TargetAngleDial.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <cmath>

namespace game {

namespace {
constexpr float kDegrees = 57.29578f;

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}
constexpr const char* kResetBlock = "ResetGame";

// Signed shortest turn from `from` to `to`, in (-180, 180].
float shortestTurn(float from, float to) {
    // The wrapped difference lies in [0, 360), so values above 180 become negative: 350 to 10
    // gives 20, 10 to 350 gives 340 and then -20.
    float d = engine::wrapDegrees(to - from);
    return d > 180.0f ? d - 360.0f : d;
}
} // namespace

void TargetAngleDial::awake() {
    tries_ = tries;
    auto report = [this](const std::string& what) { puzzle::report(actualMiniGameID, gameObject(), what); };
    if (!valve.get()) report("no dial object; only a skip solves it");
    if (winPositions.empty()) report("no target; only a skip solves it");
    if (rotateOffset <= 0) report("a tolerance of zero or less cannot be met by a turned dial; only a skip solves it");
    if (valveRestartSpeed <= 0)
        report("turn-back speed " + std::to_string(valveRestartSpeed) + " never brings the dial back; " +
               std::to_string(kFallbackRestartSpeed) + " is used");
    if (tries < 1) report("tries " + std::to_string(tries) + " is below one; every wrong release resets");
}

// Remembers the dial's angle at this point as the place every reset turns back to.
void TargetAngleDial::start() { restartAngle_ = angle(); }

float TargetAngleDial::angle() const {
    const engine::GameObject* dial = valve.get();
    return dial ? engine::wrapDegrees(dial->transform().localEulerAngles().z) : 0.0f;
}

// The dial is set first because the shadow copies angle(), which reads the dial back. The input
// may lie outside [0, 360), as angle() wraps on reading.
void TargetAngleDial::setAngle(float degrees) {
    if (engine::GameObject* dial = valve.get()) dial->transform().setLocalEulerAngles({0, 0, degrees});
    if (engine::GameObject* shadow = valveShadow.get())
        shadow->transform().setLocalEulerAngles({0, 0, angle()});
}

float TargetAngleDial::restartSpeed() const {
    return valveRestartSpeed > 0 ? valveRestartSpeed : kFallbackRestartSpeed;
}

float TargetAngleDial::pointerAngle(engine::Vec2 screenPos) const {
    return std::atan2(screenPos.y - centre_.y, screenPos.x - centre_.x) * kDegrees;
}

void TargetAngleDial::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    engine::GameObject* dial = valve.get();
    if (!dial || hit.gameObject() != dial || solved() || restart_) return;
    const engine::Vec3 centre = dial->transform().position();
    if (engine::Camera* camera = engine::Camera::main()) {
        const engine::Vec3 s = camera->worldToScreenPoint(centre);
        // centre_ must be set before pointerAngle() is used for the offset, and it stays fixed for
        // the whole grab.
        centre_ = {s.x, s.y};
    } else {
        centre_ = {centre.x, centre.y};
    }
    const engine::Vec3 right = dial->transform().right();
    // Holding() adds this to the pointer's angle, so the dial turns by as much as the finger does
    // and does not jump at the grab.
    offset_ = std::atan2(right.y, right.x) * kDegrees - pointerAngle(screenPos);
    held_ = true;
    rotateDirection_ = 0;
    puzzle::fire(pressReaction);
}

void TargetAngleDial::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (!held_ || solved() || restart_) return;
    const float before = angle();
    setAngle(pointerAngle(screenPos) + offset_);
    const float change = angle() - before;
    // Both angles are wrapped, so crossing the seam from 350 to 10 shows up as -340; counting that
    // would swamp the true sum and turn its sign around.
    if (std::fabs(change) < 180.0f) rotateDirection_ += change;
}

void TargetAngleDial::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (!held_ || solved() || restart_) return;
    puzzle::fire(releaseReaction);
    Judge();
}

const DialTarget* TargetAngleDial::next() const {
    for (const DialTarget& t : winPositions)
        if (!t.finished) return &t;
    return nullptr;
}

DialTarget* TargetAngleDial::next() {
    // The cast only takes off the const added for the call; the object itself is not const here,
    // so changing the target is allowed.
    return const_cast<DialTarget*>(static_cast<const TargetAngleDial*>(this)->next());
}

// Only the sign of the sum matters, not its size. With a tolerance of 5, a dial at 358 is near a
// target at 3, since the shorter turn between them is 5.
void TargetAngleDial::Judge() {
    held_ = false;
    DialTarget* target = next();
    if (!target) return;
    const bool direction = (rotateDirection_ > 0 && target->counterclockwise) ||
                           (rotateDirection_ < 0 && !target->counterclockwise);
    // The wrapped distance: a turn ending near the seam is judged as near the
    // target it is near, and no farther target passes with it.
    const bool near = std::fabs(shortestTurn(angle(), target->staticAngle)) <= rotateOffset;
    if (direction && near) {
        target->finished = true;
        setAngle(target->staticAngle);
        if (!next()) Finish();
        return;
    }
    // With `tries` at 3 the third wrong release resets. A right release does not give tries back;
    // only ResetRoutine() refills them.
    if (--tries_ <= 0) ResetGame();
}

void TargetAngleDial::ResetGame() { startRoutine(ResetRoutine(), "ResetGame"); }

engine::Routine TargetAngleDial::ResetRoutine() {
    show(redLight, true);
    puzzle::fire(resetReaction);
    BlockAnimation(kResetBlock);
    // update() moves the dial only while this is set, so it must be true before the wait below and
    // stay true until the wait ends.
    restart_ = true;
    tries_ = tries;
    held_ = false;
    for (DialTarget& t : winPositions) t.finished = false;
    // This tolerance is very small, but it is met because update() puts the dial exactly on
    // restartAngle_ in its last step.
    co_await engine::WaitUntil{[this] { return std::fabs(shortestTurn(angle(), restartAngle_)) < kAtStart; }};
    restart_ = false;
    setAngle(angle());
    UnblockAnimation(kResetBlock);
    show(redLight, false);
}

void TargetAngleDial::update() {
    OnceFinishedController::update();
    if (!restart_) return;
    const float remaining = shortestTurn(angle(), restartAngle_);
    // At speed 1 and a frame of 0.02 seconds the step is 2 degrees.
    const float step = restartSpeed() * 100.0f * engine::Time::deltaTime();
    // Lands exactly on the start once it is within one step.
    setAngle(std::fabs(remaining) <= step ? restartAngle_ : angle() + (remaining > 0 ? step : -step));
}

void TargetAngleDial::OnFinish() {
    // A skip can arrive during a turn back, when the red lamp is still lit.
    show(redLight, false);
    show(greenLight, true);
    puzzle::fire(finishReaction, CompletionType::Simulation);
}

void TargetAngleDial::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    if (skipObj.get()) SkipToSolvedPicture(valve.get(), skipObj.get());
    else Finish();
}

} // namespace game
