/*
 * Steps lenses through six states by press and finishes when every state matches its target.
 * Pressed changes the state at once and starts rotateLens, which only brings the picture into line
 * and then calls CheckFinish. The handle tempCor_ ties these together: while its routine runs,
 * further presses are ignored. If the controller is disabled during a turn, the lenses snap to
 * their states and the check waits for the next update.
 */
#include "game/puzzles/lenses/LensRowMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <cmath>

namespace game {

namespace {

constexpr const char* kTurnBlock = "rotateLens";

float wrap360(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the added 360 to become 330.
    const float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// From `from` towards `to` the shorter way round, by the fraction t (clamped).
float angleLerp(float from, float to, float t) {
    // From 300 to 0 the wrapped difference is 60, so the lens turns on to 360 rather than back
    // through 300 degrees. From 10 to 350 it is 340, which becomes -20.
    float d = wrap360(to - from);
    if (d > 180.0f) d -= 360.0f;
    return from + d * std::clamp(t, 0.0f, 1.0f);
}

} // namespace

void LensRowMinigame::awake() {
    easeType = puzzle::checkedEase(easeType, actualMiniGameID, gameObject());
    for (const engine::Handle<Lens>& h : allLens) {
        const Lens* lens = h.get();
        if (!lens) continue;
        const float shown = wrap360(lens->transform().localEulerAngles().z);
        const float wanted = wrap360(static_cast<float>(lens->currentID) * Lens::kStepDegrees);
        // Measures the gap across the wrap: shown 359.8 against wanted 0 gives 539.8, wrapped to
        // 179.8, less 180, so 0.2 and within tolerance.
        const float off = std::abs(wrap360(shown - wanted + 180.0f) - 180.0f);
        if (off > 0.5f)
            puzzle::report(actualMiniGameID, lens->gameObject(),
                           "its angle " + std::to_string(static_cast<int>(shown)) + " does not show its state " +
                               std::to_string(lens->currentID));
    }
    OnceFinishedController::awake();
}

void LensRowMinigame::update() {
    if (recheck_) {
        recheck_ = false;
        CheckFinish();
    }
    OnceFinishedController::update();
}

void LensRowMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // Must be read before stopRoutine, after which turning() no longer tells that a turn was cut
    // short.
    recheck_ = recheck_ || turning();
    stopRoutine(tempCor_);
    for (const engine::Handle<Lens>& h : allLens) // a turn cut short ends on its state
        if (Lens* lens = h.get())
            lens->transform().setLocalEulerAngles({0, 0, static_cast<float>(lens->currentID) * Lens::kStepDegrees});
    UnblockAnimation(kTurnBlock);
}

void LensRowMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    engine::GameObject* o = hit.gameObject();
    Lens* lens = o ? o->getComponent<Lens>() : nullptr;
    if (solved() || !lens || turning()) return;
    // State 5 steps to 0. The state changes before the routine starts, because rotateLens takes
    // its target angle from it.
    lens->currentID = lens->currentID + 1 >= Lens::kStates ? 0 : lens->currentID + 1;
    tempCor_ = startRoutine(rotateLens(engine::Handle<Lens>(lens)), kTurnBlock);
    puzzle::fire("LensRotate");
}

engine::Routine LensRowMinigame::rotateLens(engine::Handle<Lens> lens) {
    BlockAnimation(kTurnBlock);
    const engine::Vec3 from = lens->transform().localEulerAngles();
    const float to = static_cast<float>(lens->currentID) * Lens::kStepDegrees;
    const auto curve = static_cast<engine::Ease>(easeType);
    for (float elapsed = 0; elapsed <= turnSeconds; elapsed += engine::Time::deltaTime()) {
        if (!lens) co_return;
        // With turnSeconds at 0 the loop still runs for elapsed 0, so the test avoids dividing by
        // zero and shows the end angle.
        const float f = engine::Easing::evaluateClamped(curve, turnSeconds > 0 ? elapsed / turnSeconds : 1.0f);
        lens->transform().setLocalEulerAngles({from.x, from.y, angleLerp(from.z, to, f)});
        co_await engine::NextFrame{};
    }
    if (!lens) co_return;
    lens->transform().setLocalEulerAngles({from.x, from.y, to});
    UnblockAnimation(kTurnBlock);
    CheckFinish();
}

void LensRowMinigame::CheckFinish() {
    if (puzzle::every(allLens, [](const Lens& lens) { return lens.isOnPlace(); })) Finish();
}

void LensRowMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(normalObj.get(), skipObj.get());
}

// Each press moves one lens one state round the cycle, so any target from 0 to 5 is at most five
// presses away.
std::string LensRowMinigame::Unsolvable() const {
    for (size_t k = 0; k < allLens.size(); ++k) {
        const Lens* lens = allLens[k].get();
        if (!lens) return "lens " + std::to_string(k) + " is missing";
        if (lens->finalID < 0 || lens->finalID >= Lens::kStates)
            return "lens " + lens->gameObject()->name() + " wants state " + std::to_string(lens->finalID) +
                   ", not one of 0 to 5";
    }
    return {};
}

} // namespace game
