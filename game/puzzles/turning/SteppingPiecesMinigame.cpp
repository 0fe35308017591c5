/*
 * Moves pieces through their lists of positions and finishes the puzzle once each stands on its
 * solution. A press advances the piece's index at once; the routine Move then brings the object
 * there over several frames and checks the whole set at its end. tempCor_ and movingPiece_
 * remember the one move under way, which keeps further presses out and lets a closing close-up end
 * it.
 */
#include "game/puzzles/turning/SteppingPiecesMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kMoveBlock = "movePiece";
} // namespace

void SteppingPiecesMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // A move cut short ends on its position.
    if (tempCor_.isRunning()) {
        stopRoutine(tempCor_);
        if (SteppingPiece* piece = movingPiece_.get(); piece && !piece->customPositions.empty())
            piece->transform().setPosition(piece->customPositions[static_cast<size_t>(piece->currentID)]);
    }
    // A stopped Move does not reach its own unblock, so the block is lifted here whether or not a
    // move was running.
    UnblockAnimation(kMoveBlock);
}

void SteppingPiecesMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || moving()) return;
    engine::GameObject* o = hit.gameObject();
    SteppingPiece* piece = o ? o->getComponent<SteppingPiece>() : nullptr;
    if (!piece) return;
    // Advance also brings an index out of range back to 0, so it can subscript a non-empty list
    // below: with three positions, 2 becomes 0.
    piece->Advance();
    engine::Vec3 to = piece->customPositions.empty() ? piece->transform().position()
                                                     : piece->customPositions[static_cast<size_t>(piece->currentID)];
    to.z = piece->transform().position().z; // the close-up's depth, not the authored one
    movingPiece_ = piece;
    tempCor_ = startRoutine(Move(movingPiece_, to));
    puzzle::fire(pressReaction);
}

engine::Routine SteppingPiecesMinigame::Move(engine::Handle<SteppingPiece> piece, engine::Vec3 to) {
    BlockAnimation(kMoveBlock);
    const engine::Vec3 from = piece->transform().position();
    for (float elapsed = 0; elapsed <= moveSeconds; elapsed += engine::Time::deltaTime()) {
        if (!piece) break;
        const float f = moveSeconds > 0 ? std::clamp(elapsed / moveSeconds, 0.0f, 1.0f) : 1.0f;
        piece->transform().setPosition(from + (to - from) * f);
        co_await engine::NextFrame{};
    }
    // The loop usually ends short of the goal: at 0.18 s and frames of 0.05 s its last step is
    // 0.15 / 0.18, about 0.83 of the way.
    if (piece) piece->transform().setPosition(to);
    UnblockAnimation(kMoveBlock);
    CheckFinish();
}

void SteppingPiecesMinigame::CheckFinish() {
    for (const engine::Handle<SteppingPiece>& h : allPieces)
        if (const SteppingPiece* piece = h.get(); !piece || !piece->isOnPlace()) return;
    Finish();
}

void SteppingPiecesMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

// Gives the first reason found, or an empty string when there is none. A finalID equal to the
// number of positions is already out of range, since they count from 0.
std::string SteppingPiecesMinigame::Unsolvable() const {
    if (allPieces.empty()) return "it has no pieces";
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const SteppingPiece* piece = allPieces[k].get();
        if (!piece) return "piece " + std::to_string(k) + " is missing";
        const int n = static_cast<int>(piece->customPositions.size());
        if (piece->finalID < 0 || piece->finalID >= n)
            return "piece " + piece->gameObject()->name() + " wants position " + std::to_string(piece->finalID) +
                   " of " + std::to_string(n);
    }
    return {};
}

} // namespace game
