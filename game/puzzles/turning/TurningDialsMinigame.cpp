/*
 * Turns one dial at a time and runs Turned() after each turn. Pressed advances the dial's state
 * first, so the state already names the goal while Turn moves the object towards it over several
 * frames. tempCor_ and turningDial_ hold the turn under way, which lets turning() shut out presses
 * and OnControllerDisabled complete a turn cut short.
 */
#include "game/puzzles/turning/TurningDialsMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

namespace {

constexpr const char* kTurnBlock = "rotatePiece";

} // namespace

void TurningDialsMinigame::awake() {
    // The id is checked here because Turn casts it straight to an easing curve.
    easeType = puzzle::checkedEase(easeType, actualMiniGameID, gameObject());
    OnceFinishedController::awake();
}

void TurningDialsMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // A turn cut short ends on its state, so the dial never rests between two.
    if (tempCor_.isRunning()) {
        stopRoutine(tempCor_);
        if (TurningDial* dial = turningDial_.get()) dial->transform().setLocalEulerAngles({0, 0, dial->TargetAngle()});
    }
    // A stopped Turn does not reach its own unblock.
    UnblockAnimation(kTurnBlock);
}

void TurningDialsMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || turning()) return;
    engine::GameObject* o = hit.gameObject();
    TurningDial* dial = o ? o->getComponent<TurningDial>() : nullptr;
    if (!dial) return;
    puzzle::fire(pressReaction);
    dial->Advance();
    turningDial_ = dial;
    tempCor_ = startRoutine(Turn(turningDial_));
}

engine::Routine TurningDialsMinigame::Turn(engine::Handle<TurningDial> dial) {
    BlockAnimation(kTurnBlock);
    const engine::Vec3 from = dial->transform().localEulerAngles();
    const float to = dial->TargetAngle();
    // If a safe dial in state 7 reads 7 * -45 = -315, the turn to state 0 is -45, not 315. The
    // loop then nears -360, and the exact 0 set after it is the same angle.
    const float d = puzzle::shorterTurn(from.z, to);
    const auto curve = static_cast<engine::Ease>(easeType);
    for (float elapsed = 0; elapsed <= turnSeconds; elapsed += engine::Time::deltaTime()) {
        if (!dial) break;
        const float f = engine::Easing::evaluateClamped(curve, turnSeconds > 0 ? elapsed / turnSeconds : 1.0f);
        dial->transform().setLocalEulerAngles({from.x, from.y, from.z + d * f});
        co_await engine::NextFrame{};
    }
    if (dial) dial->transform().setLocalEulerAngles({from.x, from.y, to});
    // The routine is still running during these waits, so turning() stays true and presses remain
    // shut out until they are over.
    for (int k = 0; k < settleFrames; ++k) co_await engine::EndOfFrame{};
    UnblockAnimation(kTurnBlock);
    puzzle::fire(turnedReaction);
    Turned();
}

void TurningDialsMinigame::CheckFinish() {
    for (const engine::Handle<TurningDial>& h : allPieces)
        if (const TurningDial* dial = h.get(); !dial || !dial->isOnPlace()) return;
    Finish();
}

void TurningDialsMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

// A dial of 8 states can rest on 0 to 7 only, so with a finalID of 8 CheckFinish could not be met
// by turning.
std::string TurningDialsMinigame::Unsolvable() const {
    if (allPieces.empty()) return "it has no dials";
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const TurningDial* dial = allPieces[k].get();
        if (!dial) return "dial " + std::to_string(k) + " is missing";
        if (dial->states < 1 || dial->finalID < 0 || dial->finalID >= dial->states)
            return "dial " + dial->gameObject()->name() + " wants state " + std::to_string(dial->finalID) + " of " +
                   std::to_string(dial->states);
    }
    return {};
}

} // namespace game
