/*
 * Keeps the tour in step with the scene: a tap only moves the figure under another square, and a
 * delayed SetMarkers then reads where it stands, marks that square visited and offers the next
 * ones. The same SetMarkers runs at the start, so the first square needs no special case.
 */
#include "game/puzzles/knight/KnightTourBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <deque>

namespace game {

namespace {
const engine::Vec3 kStandOffset{0, 0.6f, 0};
}

void KnightTourBoard::start() { SetMarkers(); }

void KnightTourBoard::SetMarkers() {
    // With no knight found this stays -1, and no square is offered.
    currentID = -1;
    for (const auto& h : allPieces) {
        KnightSquare* square = h.get();
        if (!square) continue;
        if (square->IsHorseOver()) {
            square->SetCompleted();
            currentID = square->ID;
        }
        // Every marker goes off in this first pass; the second can only start once it is over,
        // since the knight's square may come late in the list and its targets early.
        square->SetMarker(false);
    }
    if (currentID >= 0 && static_cast<size_t>(currentID) < allPieces.size())
        if (const KnightSquare* from = allPieces[static_cast<size_t>(currentID)].get())
            for (const auto& h : allPieces)
                if (KnightSquare* square = h.get())
                    for (int id : from->pairPolja)
                        if (id == square->ID) square->SetMarker(true);
    CheckFinish();
}

void KnightTourBoard::CheckFinish() {
    if (puzzle::every(allPieces, [](const KnightSquare& s) { return s.completed; })) Finish();
}

void KnightTourBoard::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    KnightSquare* square = o ? o->getComponent<KnightSquare>() : nullptr;
    tempClick_ = square;
    if (!square || !square->canBeClicked) return;
    if (KnightFigure* figure = konj.get()) {
        // This parent link is what IsHorseOver looks at when the update runs.
        figure->gameObject()->setParent(square->gameObject(), false);
        figure->transform().setLocalPosition(kStandOffset);
    }
    // Until the update the old markers still take taps. With taps on two marked squares at 0 and
    // 0.3 s, the updates at 0.5 and 0.8 s both find the knight on the second.
    invoke("SetMarkers", kUpdateSeconds);
}

void KnightTourBoard::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (!solved()) tempClick_ = nullptr;
}

void KnightTourBoard::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string KnightTourBoard::Unsolvable() const {
    if (allPieces.empty()) return "it has no squares";
    int start = -1;
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const KnightSquare* square = allPieces[k].get();
        if (!square) return "square " + std::to_string(k) + " is missing";
        if (square->ID != static_cast<int>(k)) return "square " + square->gameObject()->name() + " has an id other than its index";
        // Checked for all squares before the search below, which uses these ids as indices.
        for (int id : square->pairPolja)
            if (id < 0 || static_cast<size_t>(id) >= allPieces.size())
                return "square " + square->gameObject()->name() + " leads to square " + std::to_string(id) + ", which is not on the board";
        if (square->IsHorseOver()) start = static_cast<int>(k);
    }
    if (!konj.get() || start < 0) return "the knight stands on no square";
    std::vector<bool> seen(allPieces.size(), false);
    std::deque<int> open{start};
    seen[static_cast<size_t>(start)] = true;
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        for (int id : allPieces[static_cast<size_t>(at)]->pairPolja)
            if (!seen[static_cast<size_t>(id)]) {
                // Marked when queued, so a square enters the queue once and loops of jumps come to
                // an end.
                seen[static_cast<size_t>(id)] = true;
                open.push_back(id);
            }
    }
    // Being reachable is all that is asked, not a path without repeats, because SetMarkers offers
    // visited squares again.
    for (size_t k = 0; k < seen.size(); ++k)
        if (!seen[k]) return "the knight can never reach square " + allPieces[k]->gameObject()->name();
    return {};
}

} // namespace game
