/*
 * Takes each drag from grab to drop through held_, and lets CheckOnRelease decide where the piece
 * ends up, with Accepts judging each slot found nearby. A placed piece leads on to CheckFinish
 * and, on a card table, possibly to the Refresh routine, which returns everything through PutBack.
 * starts_ is matched to allPieces by index, so start() has to run before a piece can go back to
 * its own starting place. refreshing_ tells OnControllerDisabled whether a Refresh is still
 * waiting.
 */
#include "game/puzzles/dragslot/SlotPuzzle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>

namespace game {

std::string SlotPuzzle::Unsolvable() const {
    if (allPieces.empty()) return "it has no pieces";
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const std::string which = "piece " + std::to_string(k);
        const SlotPiece* piece = allPieces[k].get();
        if (!piece) return which + " is missing";
        const DropSlot* slot = piece->correctTriggerPos.get();
        if (!slot) return which + " (" + piece->gameObject()->name() + ") has no slot";
        if (!anyFreeSlot && slot->slotId != piece->finalID)
            return which + " (" + piece->gameObject()->name() + ") belongs on id " + std::to_string(piece->finalID) +
                   " but its slot " + slot->gameObject()->name() + " has id " + std::to_string(slot->slotId);
        const engine::GameObject* o = slot->gameObject();
        // The slot's layer is a bit number in mask: a slot on layer 3 is found only if the bit of
        // value 8 is set. CheckOnRelease searches with the same mask, so a slot failing here could
        // never take a drop.
        if (!o->getComponent<engine::Collider2D>() || !(mask & (1u << static_cast<unsigned>(o->layer()))))
            return which + " (" + piece->gameObject()->name() + "): its slot " + o->name() +
                   " has no collider on the searched layers";
    }
    return {};
}

void SlotPuzzle::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || !held_.grab(hit, screenPos, heldOrder)) return;
    puzzle::fire(pressReaction);
}

void SlotPuzzle::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (!solved()) held_.follow(screenPos, transform().position());
}

void SlotPuzzle::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    SlotPiece* piece = held_.letGo();
    if (!piece) return;
    // The start position is read after letGo, so held_ has to keep it once the piece is gone.
    CheckOnRelease(*piece, held_.startPosition());
    piece->SetMySpriteRendererOrder(restOrder);
    puzzle::fire(releaseReaction);
}

namespace {
constexpr const char* kRefreshBlock = "RefreshCards";

// The distance is squared, so 1e-10 means less than 0.00001 units apart, z included. The tolerance
// absorbs rounding between local and world positions.
bool samePlace(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}
} // namespace

void SlotPuzzle::start() {
    starts_.clear();
    // A missing piece still gets a zero entry, which keeps the later indices in step with
    // allPieces.
    for (const engine::Handle<SlotPiece>& piece : allPieces)
        starts_.push_back(piece ? piece->transform().localPosition() : engine::Vec3{}); // local: the close-up may still glide in
}

bool SlotPuzzle::Accepts(const DropSlot& slot, const SlotPiece& piece) const {
    if (!anyFreeSlot) return slot.slotId == piece.finalID;
    const engine::Vec3 at = slot.transform().position();
    // No record of taken slots is kept: a slot is taken when another piece lies at its position.
    // This works because CheckOnRelease puts pieces exactly there.
    for (const engine::Handle<SlotPiece>& other : allPieces)
        if (other && other.get() != &piece && samePlace(other->transform().position(), at)) return false;
    return true;
}

void SlotPuzzle::CheckOnRelease(SlotPiece& piece, engine::Vec3 start) {
    const engine::Vec3 at = piece.transform().position();
    for (engine::Collider2D* collider : engine::Physics2D::overlapCircleAll({at.x, at.y}, dropRadius, mask)) {
        const DropSlot* slot = collider->gameObject()->getComponent<DropSlot>();
        if (!slot || !Accepts(*slot, piece)) continue;
        piece.transform().setPosition(slot->transform().position());
        if (anyFreeSlot)
            if (engine::Collider2D* own = piece.gameObject()->getComponent<engine::Collider2D>()) own->setEnabled(false);
        // The finish is judged before the table is, so a full table that is also solved never
        // starts a refresh.
        CheckFinish();
        if (refreshSeconds > 0 && !solved() && Full() && !refreshing_)
            refresh_ = startRoutine(Refresh(), kRefreshBlock);
        return;
    }
    if (anyFreeSlot) {
        // The start argument is passed over here in favour of the piece's place in starts_; only a
        // piece without an entry falls through to it.
        for (size_t k = 0; k < allPieces.size() && k < starts_.size(); ++k)
            if (allPieces[k].get() == &piece) {
                piece.transform().setLocalPosition(starts_[k]);
                return;
            }
    }
    piece.transform().setPosition(start);
}

// Every piece lies on a slot (the pieces' own slots are the table's slots).
bool SlotPuzzle::Full() const {
    for (const engine::Handle<SlotPiece>& piece : allPieces) {
        if (!piece) return false;
        // Any piece's slot counts, not just its own: with two pieces on each other's slots the
        // table is full yet unsolved.
        const bool placed = std::any_of(allPieces.begin(), allPieces.end(), [&](const engine::Handle<SlotPiece>& p) {
            const DropSlot* slot = p ? p->correctTriggerPos.get() : nullptr;
            return slot && samePlace(piece->transform().position(), slot->transform().position());
        });
        if (!placed) return false;
    }
    return true;
}

void SlotPuzzle::PutBack() {
    for (size_t k = 0; k < allPieces.size() && k < starts_.size(); ++k)
        if (SlotPiece* piece = allPieces[k].get()) {
            piece->transform().setLocalPosition(starts_[k]);
            // Placing a card turned its collider off; without this it could not be dragged again.
            if (engine::Collider2D* own = piece->gameObject()->getComponent<engine::Collider2D>()) own->setEnabled(true);
        }
}

engine::Routine SlotPuzzle::Refresh() {
    refreshing_ = true;
    BlockAnimation(kRefreshBlock);
    co_await engine::WaitSeconds{refreshSeconds};
    PutBack();
    UnblockAnimation(kRefreshBlock);
    refreshing_ = false;
}

void SlotPuzzle::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (!refreshing_) return;
    // The stopped routine never reaches its closing steps, so they are repeated here; otherwise
    // the animation block would stay held.
    stopRoutine(refresh_); // cut short by the close: the table is cleared at once
    refreshing_ = false;
    PutBack();
    UnblockAnimation(kRefreshBlock);
}

void SlotPuzzle::CheckFinish() {
    // An empty answer also proves that no piece is null, which the loop below relies on.
    if (solved() || !Unsolvable().empty()) return;
    for (const engine::Handle<SlotPiece>& piece : allPieces)
        if (!piece->isOnPos()) return;
    Finish();
}

void SlotPuzzle::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(NormalObj.get(), SkipObj.get());
}

} // namespace game
