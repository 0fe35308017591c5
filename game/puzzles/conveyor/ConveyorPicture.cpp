/*
 * Runs a conveyor that is filled piece by piece through one entry. A piece let go on the entry is
 * counted in `posCounter` and pushes the row along, until as many pieces have entered as there are
 * places; then CheckFinish accepts the row or clears it. `currentId` on each piece tracks its
 * place and must change together with its position. ResetAllTokenPositions is the common way back
 * to an empty conveyor.
 */
#include "game/puzzles/conveyor/ConveyorPicture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace game {

namespace {
// One above the resting order, so that the held piece is drawn over the others.
constexpr int kHeldOrder = 6;
constexpr int kRestOrder = 5;
} // namespace

bool ConveyorPicture::OnRestart(const engine::RaycastHit2D& hit) const {
    return restartButton.get() && hit.gameObject() == restartButton.get();
}

void ConveyorPicture::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    if (OnRestart(hit)) {
        restartPressed_ = true;
        return;
    }
    restartPressed_ = false;
    held_.grab(hit, screenPos, kHeldOrder);
}

void ConveyorPicture::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (!solved()) held_.follow(screenPos, transform().position());
}

void ConveyorPicture::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    // A restart needs both press and release on the button; sliding off cancels it.
    if (restartPressed_ && OnRestart(hit)) {
        ResetAllTokenPositions();
        restartPressed_ = false;
        return;
    }
    restartPressed_ = false;
    ConveyorPiece* piece = held_.letGo();
    if (!piece) return;
    piece->SetSpriteOrder(kRestOrder);
    // A drop anywhere but on the entry resets the whole row, not just this piece.
    if (!piece->IsOnStartPos()) {
        ResetAllTokenPositions();
        return;
    }
    if (const ConveyorSpot* entry = startPos.get()) piece->transform().setPosition(entry->transform().position());
    ++posCounter;
    // Set before MoveAllPieces, which works out the next place from it.
    piece->currentId = kEntryId;
    // The last piece causes no move. With three places, the first piece in has moved twice, the
    // second once, and the third stays at the entry.
    if (posCounter < static_cast<int>(positions.size())) MoveAllPieces();
    else CheckFinish();
}

void ConveyorPicture::MoveAllPieces() {
    for (const auto& h : allPieces) {
        ConveyorPiece* piece = h.get();
        if (!piece || piece->isOnPocetnaPos) continue;
        // The clamp sends a negative result to place 0 instead of letting it wrap to a huge index.
        const size_t next = static_cast<size_t>(std::max(piece->currentId + 1, 0));
        const ConveyorSpot* spot = next < positions.size() ? positions[next].get() : nullptr;
        if (!spot) {
            engine::Log::error(actualMiniGameID, piece->gameObject()->name() + " has no conveyor place after " +
                                                     std::to_string(piece->currentId));
            // A piece without a next place stays where it is, and the others still move.
            continue;
        }
        piece->Move(piece->transform().position(), spot->transform().position());
        piece->currentId = spot->posId;
    }
}

void ConveyorPicture::CheckFinish() {
    // One missing or misplaced piece is enough to send the whole row back.
    for (const auto& h : allPieces)
        if (!h.get() || !h->IsOnFinalPos()) {
            ResetAllTokenPositions();
            return;
        }
    Finish();
}

void ConveyorPicture::ResetAllTokenPositions() {
    for (const auto& h : allPieces)
        if (ConveyorPiece* piece = h.get()) piece->ResetPos();
    // The counter must go back with the pieces, or the next row would be judged too early.
    posCounter = 0;
}

void ConveyorPicture::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    restartPressed_ = false;
    // Closing with a piece in hand puts it back where it was picked up; pieces already on the
    // conveyor and the counter stay as they are.
    if (ConveyorPiece* piece = held_.letGo()) {
        piece->transform().setPosition(held_.startPosition());
        piece->SetSpriteOrder(kRestOrder);
    }
}

void ConveyorPicture::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string ConveyorPicture::Unsolvable() const {
    if (!startPos.get()) return "it has no entry";
    if (positions.empty()) return "it has no conveyor places";
    for (size_t k = 0; k < positions.size(); ++k)
        if (!positions[k].get() || positions[k]->posId != static_cast<int>(k))
            return "conveyor place " + std::to_string(k) + " is missing or has another id";
    // The counts must match because the row is judged when `posCounter` reaches the number of
    // places, and CheckFinish then wants every piece in place.
    if (allPieces.size() != positions.size())
        return std::to_string(allPieces.size()) + " pieces for " + std::to_string(positions.size()) + " places";
    std::vector<int> finals;
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const ConveyorPiece* piece = allPieces[k].get();
        if (!piece) return "piece " + std::to_string(k) + " is missing";
        if (!piece->startPos.get() || !piece->pocetnaPos.get())
            return "piece " + piece->gameObject()->name() + " lacks its entry or its home";
        finals.push_back(piece->finalId);
    }
    // Once sorted, the final ids must read 0, 1, 2 and so on: 2, 0, 1 passes, while 0, 2, 2 fails
    // at index 1.
    std::sort(finals.begin(), finals.end());
    for (size_t k = 0; k < finals.size(); ++k)
        if (finals[k] != static_cast<int>(k)) return "the pieces' final places are not each place once";
    return {};
}

} // namespace game
