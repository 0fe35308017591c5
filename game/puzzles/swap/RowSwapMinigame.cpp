/*
 * Runs a row puzzle in which a dragged piece trades places with a partner. Released exchanges the
 * ids at once and hands the movement to StartSlide; the Slide routine waits for the glides, and
 * EndSlide restores the orders, lifts the block and tests for the solve. While sliding_ is set,
 * Pressed, Holding and Released stop after their base call, so moves_ belongs to one slide at a
 * time. Closing the controller goes through the same EndSlide, so an exchange already made still
 * counts.
 */
#include "game/puzzles/swap/RowSwapMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <map>
#include <utility>

namespace game {

namespace {
// a > b > c = d > e over the first five values.
bool readsTheRule(const std::vector<int>& v) {
    // The size test comes first because it guards the indexing. 9, 7, 4, 4, 2 passes, 9, 7, 4, 4,
    // 4 fails on the last step, and values after the fifth are ignored.
    return v.size() >= 5 && v[0] > v[1] && v[1] > v[2] && v[2] == v[3] && v[3] > v[4];
}
} // namespace

std::string RowSwapMinigame::Unsolvable() const {
    std::vector<int> values;
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const RowPiece* piece = allPieces[k].get();
        // Checked under both rules, which lets the code below use the handles without testing
        // them.
        if (!piece) return "piece " + std::to_string(k) + " is missing";
        values.push_back(piece->chipsValue);
    }
    if (!valueRule) {
        for (const engine::Handle<RowPiece>& piece : allPieces) {
            // Swaps only pass existing ids around, so a finalID that no piece of the same row
            // holds now can never be reached.
            const bool placed = std::any_of(allPieces.begin(), allPieces.end(), [&](const engine::Handle<RowPiece>& p) {
                return p->currentID == piece->finalID && p->up == piece->up;
            });
            if (!placed)
                return piece->gameObject()->name() + " wants place " + std::to_string(piece->finalID) +
                       ", which no piece of its row stands on";
        }
        return {};
    }
    if (values.size() < 5) return std::to_string(values.size()) + " pieces: the value rule reads five";
    // any order is reachable by swaps: some value twice, two greater ones and a smaller one
    std::map<int, int> counts;
    for (int v : values) ++counts[v];
    for (const auto& [v, n] : counts) {
        // Counts distinct greater values, since a and b must differ: 9, 7, 4, 4, 2 gives two above
        // the doubled 4 and passes, while 9, 9, 4, 4, 2 gives one and is reported. The init
        // capture is there because C++17 lambdas cannot capture a structured binding by name.
        const auto greater = std::count_if(counts.begin(), counts.end(), [value = v](const auto& c) { return c.first > value; });
        if (n >= 2 && greater >= 2 && counts.begin()->first < v) return {};
    }
    return "no order of the values reads a > b > c = d > e";
}

bool RowSwapMinigame::Solved() const {
    if (!valueRule)
        return puzzle::every(allPieces, [](const RowPiece& p) { return p.isOnPos(); });
    if (allPieces.size() < 5 || !puzzle::every(allPieces, [](const RowPiece&) { return true; })) return false;
    std::vector<const RowPiece*> row;
    for (const engine::Handle<RowPiece>& p : allPieces) row.push_back(p.get());
    // Sorts a separate list of pointers by place, so the answer does not depend on the order of
    // allPieces and this const method leaves it alone.
    std::sort(row.begin(), row.end(), [](const RowPiece* a, const RowPiece* b) { return a->currentID < b->currentID; });
    std::vector<int> values;
    for (const RowPiece* p : row) values.push_back(p->chipsValue);
    return readsTheRule(values);
}

void RowSwapMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || sliding_) return;
    if (!held_.grab(hit, screenPos, heldOrder)) return;
    puzzle::fire(pressReaction);
    if (!pressBlock.empty()) BlockAnimation(pressBlock);
}

void RowSwapMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    RowPiece* piece = held_.get();
    if (solved() || sliding_ || !piece) return;
    const engine::Vec3 centre = transform().position();
    // Scales the range with the visible width: rowHalfWidth 6 gives 6 at a half size of 6, and 4.5
    // at a half size of 4.5.
    const float half = rowHalfWidth * PieceDrag::halfSize().x / 6.0f;
    held_.follow(screenPos, centre);
    engine::Vec3 at = piece->transform().position();
    at.x = std::clamp(at.x, centre.x - half, centre.x + half);
    // follow may move the piece in both directions, so its height is put back to that of the press
    // after x is clamped.
    at.y = held_.startPosition().y;
    piece->transform().setPosition(at);
}

RowPiece* RowSwapMinigame::Partner(const RowPiece& piece) const {
    const engine::Vec3 at = piece.transform().position();
    if (nearestInRow) {
        RowPiece* best = nullptr;
        // Starting from rowReach with a strict comparison leaves out a piece exactly at that
        // distance, and on a tie keeps the one found first.
        float bestDistance = rowReach;
        for (const engine::Handle<RowPiece>& h : allPieces) {
            RowPiece* other = h.get();
            if (!other || other == &piece || other->up != piece.up) continue;
            const float d = (other->transform().position() - at).length();
            if (d < bestDistance) {
                best = other;
                bestDistance = d;
            }
        }
        return best;
    }
    for (engine::Collider2D* c : engine::Physics2D::overlapCircleAll({at.x, at.y}, partnerRadius,
                                                                     static_cast<uint32_t>(mask))) {
        if (c->gameObject() == piece.gameObject()) continue;
        return c->gameObject()->getComponent<RowPiece>(); // the first other collider decides
    }
    return nullptr;
}

void RowSwapMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved() || sliding_) return;
    if (!pressBlock.empty()) UnblockAnimation(pressBlock);
    RowPiece* piece = held_.letGo();
    if (!piece) return;
    const engine::Vec3 start = held_.startPosition();
    if (RowPiece* partner = Partner(*piece)) {
        // The ids change before anything moves; Solved is not asked until EndSlide, so the finish
        // waits for the pieces to arrive.
        std::swap(piece->currentID, partner->currentID);
        const engine::Vec3 there = partner->transform().position();
        // The pieces trade x and z but keep their own heights: from (1, 0) and (3, 0.2) the held
        // piece goes to (3, 0) and the partner to (1, 0.2).
        StartSlide({{piece, {there.x, start.y, there.z}}, {partner, {start.x, there.y, start.z}}}, slideBlock);
    } else {
        StartSlide({{piece, start}}, returnBlock.empty() ? slideBlock : returnBlock);
    }
    if (valueRule) SortPieces();
    puzzle::fire(releaseReaction);
}

void RowSwapMinigame::SortPieces() {
    std::stable_sort(allPieces.begin(), allPieces.end(), [](const engine::Handle<RowPiece>& a, const engine::Handle<RowPiece>& b) {
        return a && b && a->currentID < b->currentID;
    });
}

void RowSwapMinigame::StartSlide(std::vector<Move> moves, const std::string& block) {
    moves_ = std::move(moves);
    for (size_t k = 0; k < moves_.size(); ++k)
        if (RowPiece* p = moves_[k].piece.get()) {
            // The first move gets the higher order, so the held piece is drawn above its partner:
            // with slideOrder 2 they get 2 and 1.
            p->SetMySpriteRendererOrder(slideOrder - static_cast<int>(k));
            p->GlideTo(moves_[k].to, slideSeconds);
        }
    sliding_ = true;
    // Remembered because a slide back may block another name than an exchange does, and EndSlide
    // must lift the one that was blocked.
    blocked_ = block;
    if (!blocked_.empty()) BlockAnimation(blocked_);
    slide_ = startRoutine(Slide(), "moveToPos");
}

engine::Routine RowSwapMinigame::Slide() {
    co_await engine::WaitWhile{[this] {
        // A piece that no longer exists counts as arrived, so it cannot keep the wait going.
        return std::any_of(moves_.begin(), moves_.end(), [](const Move& m) { return m.piece && m.piece->gliding(); });
    }};
    EndSlide();
}

void RowSwapMinigame::EndSlide() {
    for (const Move& m : moves_)
        if (RowPiece* p = m.piece.get()) {
            p->EndGlide();
            p->SetMySpriteRendererOrder(restOrder);
        }
    moves_.clear();
    sliding_ = false;
    if (!blocked_.empty()) UnblockAnimation(blocked_);
    // Comes last, when the moves, the sliding flag and the block are already cleared.
    if (Solved()) Finish();
}

void RowSwapMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (!pressBlock.empty()) UnblockAnimation(pressBlock);
    if (RowPiece* piece = held_.letGo()) {
        // No ids were exchanged for a piece still held, so putting it back at its start keeps
        // position and currentID in step.
        piece->transform().setPosition(held_.startPosition());
        piece->SetMySpriteRendererOrder(restOrder);
    }
    if (sliding_) {
        // The routine is stopped first so that it cannot call EndSlide a second time for the same
        // slide.
        stopRoutine(slide_);
        EndSlide();
    }
}

void RowSwapMinigame::OnFinish() {
    for (const engine::Handle<RowPiece>& piece : allPieces)
        if (RowPiece* p = piece.get()) p->SetColliderEnabled(false);
}

void RowSwapMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(normalObj.get(), skipObj.get());
}

} // namespace game
