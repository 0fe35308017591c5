/*
 * Moves pieces with the finger and, at the release, claims one slot for each of their cells or
 * sends them home. Occupancy is stored twice, as `occupiedBy` in the slot and as a list in the
 * piece, and ClearOldSlots and TryPlacePiece change both sides together. Drop runs them in that
 * order, for a release as well as for a close-up shut in mid-drag. Solution is separate from play:
 * it searches for a full cover by arithmetic on positions and changes no piece or slot, and
 * Unsolvable uses it to judge the data.
 */
#include "game/puzzles/polyomino/PolyominoBoard.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace game {

namespace {
constexpr const char* kTag = "PolyominoBoard";

engine::Vec3 positionOf(const engine::GameObject& o) { return o.transform().position(); }
} // namespace

void PolyominoBoard::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    dragStartPosition_ = screenPos;
    engine::GameObject* o = hit.gameObject();
    PolyominoPiece* piece = o ? o->getComponent<PolyominoPiece>() : nullptr;
    // Also set when no piece was hit, so a press elsewhere leaves nothing held.
    tempPiece_ = piece;
    if (piece) piece->SetMySpriteRendererOrder(kHeldOrder);
}

void PolyominoBoard::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    PolyominoPiece* piece = tempPiece_.get();
    if (!piece || solved()) return;
    const engine::Vec3 now = puzzle::screenToWorld(screenPos);
    const engine::Vec3 before = puzzle::screenToWorld(dragStartPosition_);
    const engine::Vec3 at = piece->transform().position();
    piece->transform().setPosition({at.x + now.x - before.x, at.y + now.y - before.y, at.z});
    // Each hold adds only the movement since the previous one; without this step the whole drag so
    // far would be added again every time.
    dragStartPosition_ = screenPos;
}

void PolyominoBoard::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    PolyominoPiece* piece = tempPiece_.get();
    if (!piece || solved()) return;
    Drop(*piece);
}

void PolyominoBoard::Drop(PolyominoPiece& piece) {
    // Frees the slots before the new try, so a piece that is refused and goes home leaves none of
    // them claimed.
    ClearOldSlots(piece);
    if (!TryPlacePiece(piece)) piece.ResetToStart();
    piece.SetMySpriteRendererOrder(kRestingOrder);
    tempPiece_ = nullptr;
}

void PolyominoBoard::OnControllerDisabled() {
    if (PolyominoPiece* piece = tempPiece_.get(); piece && !solved()) Drop(*piece);
    // Needed when the puzzle is already solved: Drop is then skipped and would not let go of the
    // piece.
    tempPiece_ = nullptr;
    OnceFinishedController::OnControllerDisabled();
}

void PolyominoBoard::ClearOldSlots(PolyominoPiece& piece) {
    // Goes through the board's slots, not the piece's own list, so a slot naming this piece is
    // freed even if the list lacks it.
    for (const auto& h : positions)
        if (PolyominoSlot* slot = h.get(); slot && slot->occupiedBy.get() == &piece) slot->occupiedBy = nullptr;
    piece.ClearSlots();
}

PolyominoSlot* PolyominoBoard::NearestSlot(engine::Vec3 at) const {
    PolyominoSlot* best = nullptr;
    float bestDistance = 0;
    for (const auto& h : positions) {
        PolyominoSlot* slot = h.get();
        if (!slot) continue;
        const engine::Vec3 c = positionOf(*slot->gameObject());
        const float d = std::hypot(c.x - at.x, c.y - at.y);
        if (!best || d < bestDistance) {
            best = slot;
            bestDistance = d;
        }
    }
    // A slot exactly `snapDistance` away still counts.
    return best && bestDistance <= snapDistance ? best : nullptr;
}

PolyominoSlot* PolyominoBoard::SlotAt(engine::Vec3 at) const {
    // A collider without a slot component does not end the lookup; the nearest centre is tried
    // next.
    if (engine::Collider2D* c = engine::Physics2D::overlapPoint({at.x, at.y}, static_cast<uint32_t>(slotMask)))
        if (PolyominoSlot* slot = c->gameObject()->getComponent<PolyominoSlot>()) return slot;
    return NearestSlot(at);
}

// Finds and checks a slot for every cell before claiming the first, so a refusal leaves no
// half-placed piece behind.
bool PolyominoBoard::TryPlacePiece(PolyominoPiece& piece) {
    const auto refuse = [&](const std::string& why) {
        engine::Log::info(kTag, piece.gameObject()->name() + " goes back: " + why);
        return false;
    };
    if (piece.points.empty()) return refuse("it has no cell points");
    std::vector<PolyominoSlot*> found;
    for (size_t k = 0; k < piece.points.size(); ++k) {
        const engine::GameObject* point = piece.points[k].get();
        if (!point) return refuse("cell point " + std::to_string(k) + " is missing");
        PolyominoSlot* slot = SlotAt(positionOf(*point));
        if (!slot) return refuse("cell " + std::to_string(k) + " is off the board");
        // Two cells close together could both snap to one slot; accepting that would let the piece
        // cover fewer slots than it has cells.
        if (std::find(found.begin(), found.end(), slot) != found.end())
            return refuse("cells share slot " + slot->gameObject()->name());
        found.push_back(slot);
    }
    for (PolyominoSlot* slot : found)
        if (const PolyominoPiece* other = slot->occupiedBy.get(); other && other != &piece)
            return refuse("slot " + slot->gameObject()->name() + " is taken by " + other->gameObject()->name());
    for (PolyominoSlot* slot : found) {
        slot->occupiedBy = &piece;
        piece.AddSlot(slot);
    }
    CheckIfFinished();
    return true;
}

bool PolyominoBoard::AllCovered() const {
    // A board without slots never counts as covered.
    return !positions.empty() && puzzle::every(positions, [](const PolyominoSlot& s) { return s.IsOccupied(); });
}

void PolyominoBoard::CheckIfFinished() {
    if (AllCovered()) Finish();
}

void PolyominoBoard::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(normalObj.get(), skipObj.get());
}

std::vector<PolyominoPiece*> PolyominoBoard::Pieces() const {
    std::vector<PolyominoPiece*> out;
    for (PolyominoPiece* p : gameObject()->getComponentsInChildren<PolyominoPiece>(true)) out.push_back(p);
    return out;
}

// Backtracking search in which bit s of a 64-bit mask stands for slot s. Pieces are only shifted,
// never turned, and some may stay unused.
std::optional<PolyominoBoard::Cover> PolyominoBoard::Solution() const {
    if (positions.empty() || positions.size() > kMaxSearchedSlots) return std::nullopt;
    std::vector<engine::Vec3> centres;
    for (const auto& h : positions) {
        if (!h.get()) return std::nullopt;
        centres.push_back(positionOf(*h->gameObject()));
    }
    // Uses the centres alone, where SlotAt asks the colliders first.
    const auto nearest = [&](engine::Vec3 at) -> int {
        int best = -1;
        float bestDistance = 0;
        for (size_t s = 0; s < centres.size(); ++s) {
            const float d = std::hypot(centres[s].x - at.x, centres[s].y - at.y);
            if (best < 0 || d < bestDistance) best = static_cast<int>(s), bestDistance = d;
        }
        return bestDistance <= snapDistance ? best : -1;
    };
    struct Placement {
        uint64_t cells;
        engine::Vec3 move;
    };
    const std::vector<PolyominoPiece*> pieces = Pieces();
    std::vector<std::vector<Placement>> placements(pieces.size());
    for (size_t p = 0; p < pieces.size(); ++p) {
        std::vector<engine::Vec3> cells;
        for (const auto& h : pieces[p]->points)
            if (h.get()) cells.push_back(positionOf(*h.get()));
        // A piece with a missing cell point gets no placements, yet the other pieces may still
        // cover the board.
        if (cells.empty() || cells.size() != pieces[p]->points.size()) continue;
        // Puts the piece's first cell on each slot in turn. For cells at x 10 and 11 and slots at
        // 0, 1 and 2, the moves -10 and -9 fit with masks 3 and 6, while -8 puts the second cell
        // at 3, off the board.
        for (const engine::Vec3& centre : centres) {
            const engine::Vec3 move{centre.x - cells[0].x, centre.y - cells[0].y, 0};
            uint64_t mask = 0;
            bool fits = true;
            for (const engine::Vec3& cell : cells) {
                const int s = nearest({cell.x + move.x, cell.y + move.y, cell.z});
                if (s < 0 || (mask >> s & 1u)) fits = false;
                else mask |= uint64_t{1} << s;
            }
            if (fits) placements[p].push_back({mask, move});
        }
    }
    // Shifting a 64-bit value by 64 is undefined, so a board of 64 slots gets its mask separately;
    // three slots give 7.
    const uint64_t full = centres.size() == 64 ? ~uint64_t{0} : (uint64_t{1} << centres.size()) - 1;
    std::vector<bool> used(pieces.size(), false);
    Cover cover;
    const std::function<bool(uint64_t)> search = [&](uint64_t covered) {
        if (covered == full) return true;
        // The lowest uncovered slot has to be filled by some piece, so only placements that cover
        // it are tried. With `covered` at 3, slots 0 and 1 are taken and `free` becomes 2. The
        // loop ends because a full mask has already returned.
        int free = 0;
        while (covered >> free & 1u) ++free;
        for (size_t p = 0; p < pieces.size(); ++p) {
            if (used[p]) continue;
            for (const Placement& at : placements[p]) {
                if (!(at.cells >> free & 1u) || (at.cells & covered)) continue;
                used[p] = true;
                cover.emplace_back(p, at.move);
                if (search(covered | at.cells)) return true;
                // Takes the failed try back, so on success `cover` holds just the moves that lead
                // to the full board.
                cover.pop_back();
                used[p] = false;
            }
        }
        return false;
    };
    if (!search(0)) return std::nullopt;
    return cover;
}

std::string PolyominoBoard::Unsolvable() const {
    if (positions.empty()) return "it has no slots";
    for (size_t k = 0; k < positions.size(); ++k)
        if (!positions[k].get()) return "slot " + std::to_string(k) + " is missing";
    size_t cells = 0;
    for (const PolyominoPiece* piece : Pieces()) {
        if (piece->points.empty()) return "piece " + piece->gameObject()->name() + " has no cell points";
        cells += piece->points.size();
    }
    // More cells than slots is no error, since spare pieces may stay off the board.
    if (cells < positions.size())
        return "its pieces have " + std::to_string(cells) + " cells for " + std::to_string(positions.size()) + " slots";
    // The size test must come first: Solution also returns none for a board too large to search,
    // which proves nothing about it.
    if (positions.size() <= kMaxSearchedSlots && !Solution()) return "no placing of its pieces covers every slot";
    return {};
}

} // namespace game
