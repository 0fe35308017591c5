/*
 * Carries a piece from press to release, where Snaps decides between Lock, a glide back and
 * leaving it, and then has the finish judged at once or after a delay. The finish test reads only
 * the locked flags, never the positions. In stacked mode stack_ holds the draw order of the loose
 * pieces, and Restack turns it into sorting orders and depths. Blocks taken by a press are given
 * back after the release, or by OnControllerDisabled if the close comes first. closing_ bars input
 * between a skip and its finish.
 */
#include "game/puzzles/dragslot/SnapSlotPuzzle.h"

#include "engine/core/GameObject.h"
#include "game/puzzles/designs/PuzzleRoutines.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr const char* kExitBlock = "EnableExitZZ";

// Leaves z out, since Restack shifts z for drawing and that must not change what snaps.
float flatDistance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
} // namespace

// Null for an index outside the list or an empty handle. Lock does not test for it and relies on
// Snaps having done so.
engine::GameObject* SnapSlotPuzzle::targetOf(const SnapPiece& piece) const {
    if (piece.finalID < 0 || static_cast<size_t>(piece.finalID) >= targets.size()) return nullptr;
    return targets[static_cast<size_t>(piece.finalID)].get();
}

std::string SnapSlotPuzzle::Unsolvable() const {
    if (allPieces.empty()) return "it has no pieces";
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const SnapPiece* piece = allPieces[k].get();
        if (!piece) return "piece " + std::to_string(k) + " is missing";
        const engine::GameObject* own = targetOf(*piece);
        if (!own) return piece->gameObject()->name() + " wants target " + std::to_string(piece->finalID) + ", which is missing";
        if (!nearestMustBeOwn) continue;
        // Only lower indices can spoil a target, because Snaps keeps the first of equal distances.
        // If targets 1 and 3 share a place, a piece wanting 3 always gets 1 as the nearest, while
        // a piece wanting 1 is unaffected.
        for (size_t t = 0; t < static_cast<size_t>(piece->finalID); ++t) {
            const engine::GameObject* other = targets[t].get();
            if (other && flatDistance(other->transform().position(), own->transform().position()) < 1e-4f)
                return piece->gameObject()->name() + ": target " + std::to_string(t) +
                       " lies on its own, so its own is never the nearest";
        }
    }
    return {};
}

void SnapSlotPuzzle::start() {
    if (!stacked) return;
    stack_.clear(); // the loose pieces in list order, the locked ones under them
    for (const engine::Handle<SnapPiece>& h : allPieces)
        if (SnapPiece* p = h.get()) {
            if (p->locked) p->SetMySpriteRendererOrder(lockedOrder);
            else stack_.push_back(p);
        }
    Restack();
}

bool SnapSlotPuzzle::Snaps(const SnapPiece& piece) const {
    const engine::GameObject* own = targetOf(piece);
    if (!own) return false;
    const engine::Vec3 at = piece.transform().position();
    // The radius itself is excluded: at 0.5, a drop exactly 0.5 away does not snap.
    if (flatDistance(at, own->transform().position()) >= snapRadius) return false;
    if (!nearestMustBeOwn) return true;
    size_t nearest = 0;
    // A negative best means no target has been measured yet, so the first one present is always
    // taken.
    float best = -1;
    for (size_t t = 0; t < targets.size(); ++t) {
        const engine::GameObject* target = targets[t].get();
        if (!target) continue;
        const float d = flatDistance(at, target->transform().position());
        if (best < 0 || d < best) {
            best = d;
            nearest = t;
        }
    }
    return nearest == static_cast<size_t>(piece.finalID);
}

bool SnapSlotPuzzle::OnBoard(engine::Vec3 at) const {
    // One side of 0 or less turns the box off. Otherwise half of each side counts from the centre,
    // edges included: 8 by 6 reaches 4 across and 3 up or down.
    if (boardSize.x <= 0 || boardSize.y <= 0) return true;
    const engine::Vec3 centre = transform().position();
    return std::abs(at.x - centre.x) <= boardSize.x / 2 && std::abs(at.y - centre.y) <= boardSize.y / 2;
}

void SnapSlotPuzzle::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || closing_) return;
    // A gliding piece is refused, so a drag never takes a point halfway along a glide as its
    // start.
    SnapPiece* piece = held_.grab(hit, screenPos, heldOrder, [](const SnapPiece& p) { return !p.locked && !p.gliding(); });
    if (!piece) return;
    pressScreen_ = screenPos;
    if (stacked) {
        // The piece moves to the end of the list: pressing A in A, B, C leaves B, C, A. Taking it
        // out first keeps it from being listed twice.
        std::erase_if(stack_, [piece](const engine::Handle<SnapPiece>& h) { return h.get() == piece; });
        stack_.push_back(piece);
        stopRoutine(restack_);
        if (restackDelay > 0) restack_ = startRoutine(DelayedRestack(), "Restack");
        else Restack();
    }
    if (exitHoldSeconds > 0) {
        // The timer of an earlier release may still be running and would lift the exit block in
        // the middle of this drag.
        stopRoutine(exitHold_);
        BlockAnimation(kExitBlock);
    }
    if (!pressBlock.empty()) BlockAnimation(pressBlock);
    puzzle::fire(pressReaction);
}

void SnapSlotPuzzle::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    SnapPiece* piece = held_.get();
    if (solved() || !piece) return;
    if (clampDrag) {
        held_.follow(screenPos, transform().position());
        return;
    }
    // The pointer's whole movement since the press is added to the start, so the piece keeps its
    // offset from the pointer. A piece from (2, 1) with the pointer moved 3 right lies at (5, 1),
    // its z unchanged.
    const engine::Vec3 moved = puzzle::screenToWorld(screenPos) - puzzle::screenToWorld(pressScreen_);
    const engine::Vec3 start = held_.startPosition();
    piece->transform().setPosition({start.x + moved.x, start.y + moved.y, start.z});
}

void SnapSlotPuzzle::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    // Comes before the early returns, so the block is lifted even if the puzzle was solved or
    // skipped during the drag.
    if (!pressBlock.empty()) UnblockAnimation(pressBlock);
    if (solved() || closing_) return;
    SnapPiece* piece = held_.letGo();
    if (!piece) return;
    if (!stacked) piece->SetMySpriteRendererOrder(restOrder);
    // Snapping is tried before the board test, so a target outside the board can still take its
    // piece.
    if (Snaps(*piece)) {
        Lock(*piece);
        puzzle::fire(lockReaction);
    } else if (!OnBoard(piece->transform().position())) {
        piece->GlideTo(held_.startPosition(), glideSeconds, glideMode);
    }
    if (stacked) {
        stopRoutine(restack_);
        Restack();
    }
    puzzle::fire(releaseReaction);
    if (exitHoldSeconds > 0) exitHold_ = startRoutine(puzzle::blockFor(*this, kExitBlock, exitHoldSeconds), kExitBlock);
    if (checkDelay <= 0) {
        CheckGameFinished();
        return;
    }
    // Each release restarts the wait: with a delay of 2, releases at 0 and 1 seconds give a single
    // check at 3.
    stopRoutine(check_);
    checkPending_ = true;
    check_ = startRoutine(DelayedCheck(), "CheckGameFinished");
}

void SnapSlotPuzzle::Lock(SnapPiece& piece) {
    // Set before the glide starts, because StaysOff answers from it and the collider has to remain
    // off.
    piece.locked = true;
    piece.SetColliderEnabled(false);
    if (stacked) {
        piece.SetMySpriteRendererOrder(lockedOrder);
        std::erase_if(stack_, [&piece](const engine::Handle<SnapPiece>& h) { return h.get() == &piece; });
        Restack();
    }
    engine::Vec3 to = targetOf(piece)->transform().position();
    to.z = piece.transform().position().z;
    piece.GlideTo(to, glideSeconds, glideMode);
    if (stacked) {
        // Depth 0 puts the locked piece behind the loose ones, which Restack places from -0.01
        // towards the viewer.
        engine::Vec3 local = piece.transform().localPosition();
        piece.transform().setLocalPosition({local.x, local.y, 0});
    }
}

void SnapSlotPuzzle::Restack() {
    // With stackOrder 50, the third piece gets order 52 and local z -0.03. An empty handle keeps
    // its index and merely leaves a gap.
    for (size_t i = 0; i < stack_.size(); ++i)
        if (SnapPiece* p = stack_[i].get()) {
            p->SetMySpriteRendererOrder(stackOrder + static_cast<int>(i));
            const engine::Vec3 local = p->transform().localPosition();
            p->transform().setLocalPosition({local.x, local.y, -0.01f * static_cast<float>(i + 1)});
        }
}

void SnapSlotPuzzle::CheckGameFinished() {
    checkPending_ = false;
    if (puzzle::every(allPieces, [](const SnapPiece& p) { return p.locked; })) Finish();
}

engine::Routine SnapSlotPuzzle::DelayedCheck() {
    co_await engine::WaitSeconds{checkDelay};
    CheckGameFinished();
}

engine::Routine SnapSlotPuzzle::DelayedRestack() {
    co_await engine::WaitSeconds{restackDelay};
    Restack();
}

void SnapSlotPuzzle::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (!pressBlock.empty()) UnblockAnimation(pressBlock);
    UnblockAnimation(kExitBlock); // a hold cut short by the close
    // A piece still held goes back to where its drag began, as no release will settle it.
    if (SnapPiece* piece = held_.letGo()) piece->transform().setPosition(held_.startPosition());
    for (const engine::Handle<SnapPiece>& h : allPieces)
        if (SnapPiece* p = h.get()) p->EndGlide();
    // A check still waiting is made now, so a last piece locked just before the close still
    // finishes the puzzle.
    if (checkPending_) {
        stopRoutine(check_);
        CheckGameFinished();
    }
}

void SnapSlotPuzzle::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    if (!skipSolves) {
        SkipToSolvedPicture(normalObj.get(), skipObj.get());
        return;
    }
    // A piece without a target is passed over and stays unlocked. Unlike Lock, this takes the
    // target's z as well.
    for (const engine::Handle<SnapPiece>& h : allPieces)
        if (SnapPiece* p = h.get(); p && targetOf(*p)) {
            p->locked = true;
            p->GlideTo(targetOf(*p)->transform().position(), 0);
        }
    if (SnapPiece* piece = held_.letGo()) piece->SetMySpriteRendererOrder(restOrder);
    closing_ = true;
    // An inactive object finishes at once instead of leaving the finish to a routine.
    if (skipCloseSeconds > 0 && gameObject()->activeInHierarchy()) startRoutine(puzzle::finishAfter(*this, skipCloseSeconds), "Close");
    else Finish();
}

} // namespace game
