/*
 * A press advances the tile's state at once and starts rotatePiece, which blends the angles, shows
 * the picture and then runs the solve test. tempPiece_ and turnEnd_ describe the one turn in
 * progress, so that EndTurn can complete it when the controller is disabled midway. In that case
 * recheck_ carries the solve test over to the next update.
 */
#include "game/puzzles/tiles/TurningTilesMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Easing.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <cmath>

namespace game {

void TurningTilesMinigame::awake() {
    easeType = puzzle::checkedEase(easeType, actualMiniGameID, gameObject());
    // With cumulativeTurn the end angle comes from the angle before the press and not from the
    // state, so the two need not agree and are not compared.
    if (!cumulativeTurn)
        for (const engine::Handle<TurnTile>& h : allPieces) {
            const TurnTile* tile = h.get();
            if (!tile) continue;
            const float shown = puzzle::wrap360(anglesOf(*tile).z);
            // State 3 at -90 degrees a step gives -270, which is the same direction as 90, so both
            // angles are wrapped before they are compared.
            const float wanted = puzzle::wrap360(static_cast<float>(tile->currentID) * stepDegrees);
            // The shorter turn is measured so that 359.8 and 0 count as 0.2 degrees apart, within
            // the half degree allowed.
            if (std::abs(puzzle::shorterTurn(shown, wanted)) > 0.5f)
                puzzle::report(actualMiniGameID, tile->gameObject(),
                               "its angle " + std::to_string(std::lround(shown)) + " does not show its state " +
                                   std::to_string(tile->currentID));
        }
    OnceFinishedController::awake();
}

void TurningTilesMinigame::update() {
    if (recheck_) {
        recheck_ = false;
        CheckFinish();
    }
    OnceFinishedController::update();
}

void TurningTilesMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (!turning()) return;
    // The routine is stopped before EndTurn puts the tile at rest; if it ran on, it would blend
    // the tile again and let go of the block a second time.
    stopRoutine(tempCor_);
    EndTurn();
    recheck_ = true;
}

void TurningTilesMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    // There is room for one turn only: a second one would overwrite tempPiece_ and turnEnd_ while
    // the first still uses them.
    if (solved() || turning()) return;
    engine::GameObject* o = hit.gameObject();
    TurnTile* tile = o ? o->getComponent<TurnTile>() : nullptr;
    if (!tile) return;
    // The state must advance before the routine starts, because rotatePiece computes its end angle
    // from the new currentID.
    tile->Advance();
    tempCor_ = startRoutine(rotatePiece(engine::Handle<TurnTile>(tile)), "rotatePiece");
    puzzle::fire(pressReaction);
}

engine::Vec3 TurningTilesMinigame::anglesOf(const TurnTile& tile) const {
    return worldAngles ? tile.transform().eulerAngles() : tile.transform().localEulerAngles();
}

void TurningTilesMinigame::setAngles(TurnTile& tile, engine::Vec3 angles) const {
    if (worldAngles) tile.transform().setEulerAngles(angles);
    else tile.transform().setLocalEulerAngles(angles);
}

engine::Routine TurningTilesMinigame::rotatePiece(engine::Handle<TurnTile> tile) {
    if (!turnBlock.empty()) BlockAnimation(turnBlock);
    tempPiece_ = tile;
    const engine::Vec3 from = anglesOf(*tile);
    // At -90 degrees a step, a tile now in state 2 ends on -180; with cumulativeTurn a tile read
    // at 30 degrees ends on -60 whatever its state.
    turnEnd_ = {from.x, from.y,
                cumulativeTurn ? from.z + stepDegrees : static_cast<float>(tile->currentID) * stepDegrees};
    const auto curve = static_cast<engine::Ease>(easeType);
    auto blend = [&](float elapsed) {
        // A turnSeconds of zero would divide by zero, so the blend then goes straight to its end.
        const float f = turnSeconds > 0 ? elapsed / turnSeconds : 1.0f;
        setAngles(*tile, puzzle::angleLerp(from, turnEnd_, engine::Easing::evaluate(curve, f)));
    };
    for (float elapsed = 0;;) {
        // With turnSeconds 0.15 and frames of 0.1 seconds, this order blends at 0.1 and 0.2, the
        // other at 0 and 0.1.
        if (advanceBeforeBlend) {
            if (elapsed >= turnSeconds) break;
            elapsed += engine::Time::deltaTime();
            blend(elapsed);
        } else {
            if (elapsed > turnSeconds) break;
            blend(elapsed);
            elapsed += engine::Time::deltaTime();
        }
        co_await engine::NextFrame{};
        if (!tile) co_return;
    }
    // The last blend may fall short of the full time or run past it, so the exact end angles are
    // set here.
    setAngles(*tile, turnEnd_);
    tile->ShowPicture();
    if (testAtEndOfFrame) co_await engine::EndOfFrame{};
    CheckFinish();
    if (!turnBlock.empty()) UnblockAnimation(turnBlock);
    tempPiece_ = nullptr;
}

void TurningTilesMinigame::EndTurn() {
    if (TurnTile* tile = tempPiece_.get()) {
        setAngles(*tile, turnEnd_);
        tile->ShowPicture();
    }
    tempPiece_ = nullptr;
    if (!turnBlock.empty()) UnblockAnimation(turnBlock);
}

void TurningTilesMinigame::CheckFinish() {
    if (puzzle::every(allPieces, [](const TurnTile& tile) { return tile.isOnPos(); })) Finish();
}

void TurningTilesMinigame::OnFinish() {
    if (!disableCollidersAtFinish) return;
    for (const engine::Handle<TurnTile>& h : allPieces)
        if (TurnTile* tile = h.get())
            if (auto* c = tile->gameObject()->getComponent<engine::Collider2D>()) c->setEnabled(false);
}

void TurningTilesMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(normalObj.get(), skipObj.get());
}

std::string TurningTilesMinigame::Unsolvable() const {
    if (allPieces.empty()) return "it has no tiles";
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const TurnTile* tile = allPieces[k].get();
        if (!tile) return "tile " + std::to_string(k) + " is missing";
        if (std::string why = tile->Unreachable(); !why.empty()) return "tile " + tile->gameObject()->name() + ": " + why;
    }
    return {};
}

} // namespace game
