/*
 * Runs a board where dropping a piece on another exchanges their positions and ids. Pressed takes
 * hold of a piece, Holding moves it, and Released either puts it back or lets CheckOnRelease judge
 * the drop. After an exchange CheckFinish runs at once or through the DelayedCheck routine;
 * checkPending_ tells OnControllerDisabled whether a test is still owed. CheckFinish refreshes
 * lamps and markers before it decides on the finish.
 */
#include "game/puzzles/swap/SwapBoardMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/analytics/EventLoggingController.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <functional>

namespace game {

void SwapBoardMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    SwapPiece* piece = held_.grab(hit, screenPos, dragOrder);
    if (!piece) return;
    // Kept in local coordinates, so a close puts the piece back relative to its parent even if the
    // parent has moved since the press.
    heldLocal_ = piece->transform().localPosition();
    piece->SelectedState(true);
    puzzle::fire(pressReaction);
    if (!holdBlock.empty()) BlockAnimation(holdBlock);
}

void SwapBoardMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (!holdBlock.empty()) UnblockAnimation(holdBlock); // a hold cut short by the close
    HideSelections();
    if (SwapPiece* piece = held_.letGo(); piece && !solved()) {
        piece->transform().setLocalPosition(heldLocal_);
        piece->SetMySpriteRendererOrder(restOrder);
    }
    if (checkPending_) { // the close came before the delayed finish test
        // Stopped before the test is made here, so the waiting routine does not make it again.
        stopRoutine(check_);
        checkPending_ = false;
        CheckFinish();
    }
}

engine::Routine SwapBoardMinigame::DelayedCheck() {
    co_await engine::WaitSeconds{checkDelay};
    checkPending_ = false;
    CheckFinish();
}

void SwapBoardMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (!solved()) held_.follow(screenPos, transform().position());
}

void SwapBoardMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    // Lifted before the solved test, because a delayed check can solve the board while another
    // piece is held, and the block would then stay.
    if (!holdBlock.empty()) UnblockAnimation(holdBlock);
    if (solved()) return;
    if (SwapPiece* piece = held_.letGo()) {
        // A click goes back without a search unless tapResolves is set; in the other cases
        // CheckOnRelease decides where the piece ends up.
        if (isClick && !tapResolves) piece->transform().setPosition(held_.startPosition());
        else CheckOnRelease(piece, held_.startPosition());
        piece->SetMySpriteRendererOrder(restOrder);
        puzzle::fire(releaseReaction);
    }
    HideSelections();
}

void SwapBoardMinigame::HideSelections() {
    for (const engine::Handle<SwapPiece>& handle : allObjects)
        if (SwapPiece* piece = handle.get()) piece->SelectedState(false);
}

void SwapBoardMinigame::CheckOnRelease(SwapPiece* piece, engine::Vec3 startPosition) {
    engine::Transform& moved = piece->gameObject()->transform();
    engine::Vec3 at = moved.position();
    std::vector<engine::Collider2D*> found =
        engine::Physics2D::overlapCircleAll({at.x, at.y}, dropRadius, static_cast<uint32_t>(mask));
    auto other = std::find_if(found.begin(), found.end(),
                              [&](engine::Collider2D* c) { return c->gameObject() != piece->gameObject(); });
    // Only the first foreign collider is considered: if it has no SwapPiece, the drop fails even
    // when a piece lies further on in the list.
    SwapPiece* target = other == found.end() ? nullptr : (*other)->gameObject()->getComponent<SwapPiece>();
    if (!target) {
        moved.setPosition(startPosition);
        return;
    }
    // The target's position has to be read before the target is moved to startPosition below; the
    // other way round both pieces would end up on the start.
    moved.setPosition(target->gameObject()->transform().position());
    std::swap(piece->currentID, target->currentID);
    target->gameObject()->transform().setPosition(startPosition);
    if (checkDelay <= 0) {
        CheckFinish();
    } else {
        // A new exchange restarts the wait: with checkDelay 0.5 and swaps at 0 and 0.3 seconds,
        // one test runs at about 0.8.
        stopRoutine(check_);
        checkPending_ = true;
        check_ = startRoutine(DelayedCheck(), "CheckFinish");
    }
    puzzle::fire(swapReaction);
}

void SwapBoardMinigame::CheckFinish() {
    SetLights();
    bool all = true;
    for (const engine::Handle<SwapPiece>& handle : allObjects) {
        SwapPiece* piece = handle.get();
        if (piece) piece->ShowFeedback();
        // The loop does not stop at the first wrong piece, so the others still refresh their
        // markers; a missing piece counts as wrong and prevents the finish.
        all = all && piece && piece->isOnPos();
    }
    if (!all) return;
    // Read before Finish, which can change it, so that a later test of a solved board does not log
    // the completion again.
    const bool before = solved();
    Finish();
    // The mini-game hub reports the solve to the backend; the board only notes it.
    if (before) return;
    if (EventLoggingController* analytics = EventLoggingController::instance.get())
        analytics->LogMiniGameState(analyticsId.empty() ? actualMiniGameID : analyticsId, "completed");
}

void SwapBoardMinigame::SetLights() {
    // Lamp k needs the indices 2k and 2k + 1 to exist: with five pieces lamps 0 and 1 are set, and
    // lamp 2 would need index 5, so the loop ends there.
    for (size_t k = 0; k < lightObjects.size() && 2 * k + 1 < allObjects.size(); ++k) {
        engine::GameObject* lamp = lightObjects[k].get();
        const SwapPiece* a = allObjects[2 * k].get();
        const SwapPiece* b = allObjects[2 * k + 1].get();
        if (lamp) lamp->setActive(a && b && a->isOnPos() && b->isOnPos());
    }
}

void SwapBoardMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(normalObj.get(), skipObj.get());
}

void SwapBoardMinigame::OnFinish() {
    if (keepColliders) return;
    for (const engine::Handle<SwapPiece>& handle : allObjects)
        if (SwapPiece* piece = handle.get()) piece->OpenPoklopac();
}

std::string SwapBoardMinigame::Unsolvable() const {
    // The places are the pieces' starting ids; a solution gives each piece a
    // place of its own whose id it allows (a matching of pieces to places).
    const size_t n = allObjects.size();
    // Reported directly and not returned, so the checks of the pieces below still run.
    if (lightObjects.size() > n / 2)
        puzzle::report(actualMiniGameID, gameObject(),
                       std::to_string(lightObjects.size()) + " lamps for " + std::to_string(n) +
                           " pieces: a lamp needs two pieces of its own");
    std::vector<int> places;
    for (size_t k = 0; k < n; ++k) {
        const SwapPiece* piece = allObjects[k].get();
        if (!piece) return "piece " + std::to_string(k) + " is missing";
        places.push_back(piece->currentID);
    }
    // Indexed by place and not by id, so two pieces that start with the same id provide two
    // separate places.
    std::vector<int> holder(n, -1); // the piece given each place
    // Tries to seat piece p, moving earlier pieces when needed. With places 1 and 2, piece 0
    // allowing both and piece 1 allowing only 1, piece 0 first takes 1; piece 1 then asks for it,
    // piece 0 moves to 2, and both are seated. seen stops the recursion from trying a place twice.
    std::function<bool(size_t, std::vector<bool>&)> assign = [&](size_t p, std::vector<bool>& seen) {
        const std::vector<int>& allowed = allObjects[p]->finalIDs;
        for (size_t place = 0; place < n; ++place) {
            if (seen[place] || std::find(allowed.begin(), allowed.end(), places[place]) == allowed.end()) continue;
            seen[place] = true;
            if (holder[place] < 0 || assign(static_cast<size_t>(holder[place]), seen)) {
                holder[place] = static_cast<int>(p);
                return true;
            }
        }
        return false;
    };
    for (size_t p = 0; p < n; ++p) {
        // Starts empty for each piece, since places tried for an earlier piece may be open to this
        // one through another chain of moves.
        std::vector<bool> seen(n, false);
        if (!assign(p, seen))
            return "piece " + std::to_string(p) + " (" + allObjects[p]->gameObject()->name() +
                   ") finds no free place among the ids on the board";
    }
    return {};
}

} // namespace game
