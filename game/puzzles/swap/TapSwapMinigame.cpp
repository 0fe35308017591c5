/*
 * Turns presses, drags and releases into moves of pieces between slots and finishes the game once
 * the pieces are right. A move changes currentID at once and lets the glide catch up, so the ids
 * run ahead of the picture. Swaps and drops both end in ScheduleCheck, whose routine waits for the
 * glides before Check judges the board. The selection lasts from one tap to the next, while the
 * pressed piece belongs to a single press.
 */
#include "game/puzzles/swap/TapSwapMinigame.h"

#include "game/puzzles/designs/PuzzleRoutines.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game {

namespace {
// Names both the timed hold and its release in OnControllerDisabled, so the two must go on sharing
// it.
constexpr const char* kHoldBlock = "EnableMove";
constexpr int kHeldBoost = 100;
} // namespace

// Returns the first problem as text, or an empty string. Slots may outnumber pieces, but no two
// pieces may start on one: ids 0, 1, 1 report the third piece.
std::string TapSwapMinigame::Unsolvable() const {
    if (allPieces.empty()) return "it has no pieces";
    std::set<int> taken;
    const int count = static_cast<int>(slots.size());
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const TapSwapPiece* piece = allPieces[k].get();
        if (!piece) return "piece " + std::to_string(k) + " is missing";
        const std::string name = piece->gameObject()->name();
        if (piece->currentID < 0 || piece->currentID >= count || !slots[static_cast<size_t>(piece->currentID)])
            return name + " stands on slot " + std::to_string(piece->currentID) + ", which is missing";
        if (!taken.insert(piece->currentID).second) return name + " shares slot " + std::to_string(piece->currentID);
        if (std::none_of(piece->solutions.begin(), piece->solutions.end(), [count](int s) { return s >= 0 && s < count; }))
            return name + " wants no slot of the board";
    }
    return {};
}

// Gives null for no object, an object without a piece, and a piece that is not in allPieces, so
// callers need a single null test.
TapSwapPiece* TapSwapMinigame::ownPiece(engine::GameObject* object) const {
    TapSwapPiece* piece = object ? object->getComponent<TapSwapPiece>() : nullptr;
    const bool ours = std::any_of(allPieces.begin(), allPieces.end(),
                                  [piece](const engine::Handle<TapSwapPiece>& h) { return piece && h.get() == piece; });
    return ours ? piece : nullptr;
}

// A bad index or a missing slot gives a default vector instead of reading past the list.
engine::Vec3 TapSwapMinigame::slotPosition(int index) const {
    const engine::GameObject* slot =
        index >= 0 && static_cast<size_t>(index) < slots.size() ? slots[static_cast<size_t>(index)].get() : nullptr;
    return slot ? slot->transform().position() : engine::Vec3{};
}

bool TapSwapMinigame::moving() const {
    return std::any_of(allPieces.begin(), allPieces.end(),
                       [](const engine::Handle<TapSwapPiece>& h) { return h && h->gliding(); });
}

void TapSwapMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || closing_ || (waitForMoves && moving())) return;
    TapSwapPiece* piece = ownPiece(hit.gameObject());
    // A tap board acts at the press and leaves pressed_ empty, which makes Holding and Released do
    // nothing more there.
    if (!dragToSlot) {
        if (piece) Tap(piece);
        return;
    }
    pressed_ = piece;
    if (!piece) return;
    DeselectAll();
    pressStart_ = piece->transform().position();
    pressScreen_ = screenPos;
    pressOrder_ = piece->sortingOrder();
}

void TapSwapMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    TapSwapPiece* piece = pressed_.get();
    if (solved() || closing_ || !piece) return;
    // The offset is measured from the press, not from the last call, so errors don't add up and
    // the piece keeps its distance to the pointer: a piece at x 1.8 pressed at 2.0 stands at 2.3
    // when the pointer reaches 2.5.
    const engine::Vec3 moved = puzzle::screenToWorld(screenPos) - puzzle::screenToWorld(pressScreen_);
    piece->transform().setPosition({pressStart_.x + moved.x, pressStart_.y + moved.y, pressStart_.z});
    // Counted from the order saved at the press, so repeated calls stay at, say, 105 for a piece
    // of order 5.
    piece->SetMySpriteRendererOrder(pressOrder_ + kHeldBoost);
}

void TapSwapMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (!dragToSlot || solved() || closing_) return;
    TapSwapPiece* piece = pressed_.get();
    pressed_ = nullptr;
    if (isClick) {
        TapSwapPiece* tapped = ownPiece(hit.gameObject());
        // The click ended off the pressed piece, which Holding may have moved, so it glides back
        // to its slot.
        if (piece && tapped != piece) piece->GlideTo(slotPosition(piece->currentID), moveSeconds, glideMode);
        // Tested before Tap changes the selection: the tap that selects fires the reaction, the
        // one that swaps or lets go does not.
        if (!selected_.get()) puzzle::fire(releaseReaction);
        Tap(tapped);
    } else if (piece) {
        DropOnSlot(*piece);
        Deselect();
    }
    if (piece) piece->SetMySpriteRendererOrder(pressOrder_);
}

// The board's tap: select, let go, or swap with the selection.
void TapSwapMinigame::Tap(TapSwapPiece* piece) {
    TapSwapPiece* chosen = selected_.get();
    if (!chosen) {
        selected_ = piece;
        if (piece) {
            piece->SetColorTo(selectColor);
            piece->SetSelectedState(true);
        }
        return;
    }
    if (!piece || piece == chosen) {
        chosen->SetColorTo({1, 1, 1, 1});
    } else {
        // Cleared before Swap, because the check scheduled there ends in Untint, which passes over
        // the selection and would leave this piece tinted.
        selected_ = nullptr; // both keep the tint until their glides end
        piece->SetColorTo(selectColor);
        if (slideOrder != 0) {
            chosen->SetMySpriteRendererOrder(slideOrder);
            piece->SetMySpriteRendererOrder(slideOrder);
        }
        Swap(*chosen, *piece);
        if (dragToSlot && tapSwapHoldSeconds > 0) {
            // A further tap swap restarts the hold instead of running two side by side.
            stopRoutine(hold_);
            hold_ = startRoutine(puzzle::blockFor(*this, kHoldBlock, tapSwapHoldSeconds), kHoldBlock);
        }
    }
    Deselect();
}

void TapSwapMinigame::DeselectAll() {
    for (const engine::Handle<TapSwapPiece>& h : allPieces)
        if (TapSwapPiece* p = h.get()) p->SetSelectedState(false);
}

// Leaves the colour alone; Tap or Untint restores that.
void TapSwapMinigame::Deselect() {
    DeselectAll();
    selected_ = nullptr;
}

// Every piece but the selection back in its own colour and resting order.
void TapSwapMinigame::Untint() {
    // The selection is passed over because a piece may be chosen while an earlier move still waits
    // for its check.
    for (const engine::Handle<TapSwapPiece>& h : allPieces)
        if (TapSwapPiece* p = h.get(); p && p != selected_.get()) {
            p->SetColorTo({1, 1, 1, 1});
            if (restOrder != 0) p->SetMySpriteRendererOrder(restOrder);
        }
}

void TapSwapMinigame::Swap(TapSwapPiece& a, TapSwapPiece& b) {
    // The ids go first, since each glide reads its goal from the new one: pieces on 2 and 5 become
    // 5 and 2, then glide there.
    std::swap(a.currentID, b.currentID);
    a.GlideTo(slotPosition(a.currentID), moveSeconds, glideMode);
    b.GlideTo(slotPosition(b.currentID), moveSeconds, glideMode);
    puzzle::fire(moveReaction);
    ScheduleCheck();
}

void TapSwapMinigame::MoveToSlot(TapSwapPiece& piece, int slot) {
    piece.currentID = slot;
    piece.GlideTo(slotPosition(slot), moveSeconds, glideMode);
    puzzle::fire(moveReaction);
    ScheduleCheck();
}

// A drag let go: the first other slot near enough trades places with it.
void TapSwapMinigame::DropOnSlot(TapSwapPiece& piece) {
    const engine::Vec3 at = piece.transform().position();
    int target = piece.currentID;
    for (int s = 0; s < static_cast<int>(slots.size()); ++s) {
        const engine::Vec3 p = slotPosition(s);
        // Index order decides, not distance: with tolerance 0.5, slot 1 at 0.4 wins over slot 3 at
        // 0.1.
        if (s != piece.currentID && std::hypot(p.x - at.x, p.y - at.y) < tolerance) {
            target = s;
            break;
        }
    }
    if (target != piece.currentID) {
        auto there = std::find_if(allPieces.begin(), allPieces.end(),
                                  [target](const engine::Handle<TapSwapPiece>& h) { return h && h->currentID == target; });
        // The piece already there must move first, while the dragged one still holds its old id;
        // the last call overwrites that id. An empty target slot skips this step.
        if (there != allPieces.end()) MoveToSlot(**there, piece.currentID);
    }
    // Also runs when the target is the piece's own slot, which is how it glides home.
    MoveToSlot(piece, target);
}

void TapSwapMinigame::ScheduleCheck() {
    stopRoutine(check_);
    checkPending_ = true;
    check_ = startRoutine(DelayedCheck(), "CheckGameFinished");
}

engine::Routine TapSwapMinigame::DelayedCheck() {
    if (checkDelay > 0) co_await engine::WaitSeconds{checkDelay};
    // The later of the two waits decides: a delay of 0.5 outlasts a glide of 0.15, while a delay
    // of 0 leaves just the glide.
    co_await engine::WaitWhile{[this] { return moving(); }};
    Check();
}

void TapSwapMinigame::Check() {
    // Cleared before Finish, so that a disable following from it does not run the check again.
    checkPending_ = false;
    Untint();
    for (const engine::Handle<SwapClover>& clover : clovers)
        if (SwapClover* c = clover.get()) c->CheckPieces();
    if (puzzle::every(allPieces, [](const TapSwapPiece& p) { return p.isOnPos(); })) Finish();
}

void TapSwapMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    UnblockAnimation(kHoldBlock); // a hold cut short by the close
    if (TapSwapPiece* piece = pressed_.get()) {
        // A drag leaves currentID alone until the drop, so this is the slot the piece came from.
        piece->transform().setPosition(slotPosition(piece->currentID));
        piece->SetMySpriteRendererOrder(pressOrder_);
    }
    pressed_ = nullptr;
    for (const engine::Handle<TapSwapPiece>& h : allPieces)
        if (TapSwapPiece* p = h.get()) p->EndGlide();
    // The last move still counts: its waiting check is replaced by one made now, after the glides
    // have been ended.
    if (checkPending_) {
        stopRoutine(check_);
        Check();
    }
}

void TapSwapMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    // Shuts out presses, drags and releases during the wait before the finish.
    closing_ = true;
    Deselect();
    // Follows Deselect so that the piece just let go gets its own colour back too.
    Untint();
    if (skipCloseSeconds > 0 && gameObject()->activeInHierarchy()) startRoutine(puzzle::finishAfter(*this, skipCloseSeconds), "Close");
    else Finish();
}

} // namespace game
