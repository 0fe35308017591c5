/*
 * Slides a held token to a free linked cell once the pointer comes near it, one move at a time.
 * The token's currentPos changes as the slide starts, while occupied cells are found by the
 * tokens' colliders. A finished move ends in AfterMove, which sets the lights and then tests for
 * the solve. If a disable cuts the move short, the token is put on its new cell at once and
 * AfterMove waits for the next update.
 */
#include "game/puzzles/sliding/TokenSlideBoard.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/sliding/SlideMove.h"

#include <cmath>
#include <set>

namespace game {

void TokenSlideBoard::awake() {
    for (const auto& h : allPieces) {
        const SlidingToken* token = h.get();
        const TokenCell* cell = token ? token->currentPos.get() : nullptr;
        // Missing tokens and cells are passed over here, since Unsolvable has messages for them.
        if (!cell) continue;
        const engine::Vec3 a = token->transform().position(), b = cell->transform().position();
        // Measured in x and y only. A token further off than this radius could leave its start
        // cell looking free to getTokenOnPos.
        if (std::hypot(a.x - b.x, a.y - b.y) > kOccupiedRadius)
            puzzle::report(actualMiniGameID, token->gameObject(), "it does not stand on its start cell");
    }
    OnceFinishedController::awake();
}

void TokenSlideBoard::update() {
    if (recheck_) {
        recheck_ = false;
        AfterMove();
    }
    OnceFinishedController::update();
}

void TokenSlideBoard::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (!moving()) return;
    stopRoutine(tempCor_);
    // currentPos already names the target, so the token goes forward to it, not back to where it
    // came from.
    if (SlidingToken* token = movingToken_.get())
        if (const TokenCell* cell = token->currentPos.get()) token->transform().setPosition(cell->transform().position());
    // Leaves the lights and the solve test to the next update.
    recheck_ = true;
}

void TokenSlideBoard::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    // A press that hits no token clears the held one.
    tempPiece_ = o ? o->getComponent<SlidingToken>() : nullptr;
}

SlidingToken* TokenSlideBoard::getTokenOnPos(const TokenCell& cell) const {
    const engine::Vec3 at = cell.transform().position();
    // Other colliders in the circle are ignored, and the first token found is enough to make the
    // cell occupied.
    for (engine::Collider2D* c : engine::Physics2D::overlapCircleAll({at.x, at.y}, kOccupiedRadius,
                                                                     engine::Physics2D::AllLayers))
        if (SlidingToken* token = c->gameObject()->getComponent<SlidingToken>()) return token;
    return nullptr;
}

void TokenSlideBoard::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    SlidingToken* token = tempPiece_.get();
    // The token stays held after a slide, so one long drag can lead it through several cells, each
    // slide starting after the last has ended.
    if (solved() || !token || moving()) return;
    const engine::Vec3 finger = puzzle::screenToWorld(screenPos);
    for (const auto& h : allPos) {
        TokenCell* cell = h.get();
        if (!cell) continue;
        const engine::Vec3 at = cell->transform().position();
        // The distance and the link are tested first, so the physics query runs only for near,
        // linked cells. A finger exactly at kReach is too far.
        if (std::hypot(at.x - finger.x, at.y - finger.y) >= kReach || !token->canMoveTo(cell) || getTokenOnPos(*cell))
            continue;
        tempCor_ = startRoutine(MoveToken(engine::Handle<SlidingToken>(token), engine::Handle<TokenCell>(cell)),
                                "MoveToken");
        // The first fitting cell in the order of allPos is taken, not the nearest.
        return;
    }
}

engine::Routine TokenSlideBoard::MoveToken(engine::Handle<SlidingToken> token, engine::Handle<TokenCell> cell) {
    movingToken_ = token;
    // Set before the slide, because OnControllerDisabled reads the target from here.
    token->currentPos = cell;
    co_await slideTo(engine::Handle<engine::GameObject>(token->gameObject()), cell->transform().position(),
                     kMoveSeconds);
    movingToken_ = nullptr;
    AfterMove();
}

void TokenSlideBoard::AfterMove() {
    // Lights are set for the whole list, not just the token that moved, and before the solve test.
    for (const auto& h : allPieces)
        if (SlidingToken* t = h.get()) t->CheckGreenLight();
    CheckFinish();
}

void TokenSlideBoard::CheckFinish() {
    if (puzzle::every(allPieces, [](const SlidingToken& t) { return t.isOnFinalPos(); })) Finish();
}

void TokenSlideBoard::OnFinish() {
    // With their colliders off the tokens can no longer be picked up by a press.
    for (const auto& h : allPieces)
        if (SlidingToken* t = h.get())
            if (auto* c = t->gameObject()->getComponent<engine::Collider2D>()) c->setEnabled(false);
}

void TokenSlideBoard::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    // The tokens are not moved here, and AfterMove is not run, so the lights are not set again.
    Finish();
}

std::string TokenSlideBoard::Unsolvable() const {
    if (allPieces.empty()) return "it has no tokens";
    std::set<const TokenCell*> targets;
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const SlidingToken* token = allPieces[k].get();
        if (!token) return "token " + std::to_string(k) + " is missing";
        if (!token->currentPos || !token->finalPos)
            return "token " + token->gameObject()->name() + " lacks its start or its target cell";
        // insert reports false for a cell already in the set. Two tokens cannot share a target,
        // since Holding refuses an occupied cell.
        if (!targets.insert(token->finalPos.get()).second)
            return "two tokens want cell " + token->finalPos->gameObject()->name();
    }
    return {};
}

} // namespace game
