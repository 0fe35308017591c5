/*
 * Slides one tile per tap and then updates the slots and tests the box. The running move keeps its
 * two slots in members, so Settle can complete it either at the end of the routine or when the
 * controller is disabled halfway. The slots' records change only in Settle: during the slide the
 * tile still counts as being in its old slot, which is why taps must wait until the move is over.
 */
#include "game/puzzles/sliding/TileBoxBoard.h"

#include "engine/core/Transform.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/sliding/SlideMove.h"

#include <map>

namespace game {

BoxSlot* TileBoxBoard::getEmptyPiece() const {
    for (const auto& h : allPieces)
        if (BoxSlot* slot = h.get(); slot && !slot->currentPiece) return slot;
    return nullptr;
}

void TileBoxBoard::update() {
    // Makes up for the test that a move cut short by a disable did not reach. The flag is cleared
    // first, so it runs once.
    if (recheck_) {
        recheck_ = false;
        CheckFinish();
    }
    OnceFinishedController::update();
}

void TileBoxBoard::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || moving()) return;
    engine::GameObject* o = hit.gameObject();
    BoxSlot* tapped = o ? o->getComponent<BoxSlot>() : nullptr;
    BoxSlot* empty = getEmptyPiece();
    // The permission is read from the empty slot's list, not the tapped slot's. A tap on the empty
    // slot itself starts nothing, as it holds no tile.
    if (!tapped || !empty || !empty->canGoTo(tapped) || !tapped->currentPiece) return;
    tempCor_ = startRoutine(MovePiece(engine::Handle<BoxSlot>(tapped), engine::Handle<BoxSlot>(empty)), "MovePiece");
}

engine::Routine TileBoxBoard::MovePiece(engine::Handle<BoxSlot> from, engine::Handle<BoxSlot> to) {
    // Stored before the first wait, because Settle works from these members.
    tempPiece_ = from;
    target_ = to;
    co_await slideTo(from->currentPiece, to->transform().position(), kMoveSeconds);
    Settle();
    CheckFinish();
}

// The tile of the slot tapped put in the empty slot, exactly on it.
void TileBoxBoard::Settle() {
    BoxSlot* from = tempPiece_.get();
    BoxSlot* to = target_.get();
    // Cleared at once, so a second call finds no move and changes nothing.
    tempPiece_ = target_ = nullptr;
    if (!from || !to) return;
    to->currentPiece = from->currentPiece;
    from->currentPiece = nullptr;
    // A slide cut short leaves the tile between the slots, so it is placed here.
    if (engine::GameObject* tile = to->currentPiece.get()) tile->transform().setPosition(to->transform().position());
}

void TileBoxBoard::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (!moving()) return;
    // Stopped before Settle, or the slide could go on writing the tile's position.
    stopRoutine(tempCor_);
    Settle();
    recheck_ = true;
}

void TileBoxBoard::CheckFinish() {
    if (puzzle::every(allPieces, [](const BoxSlot& s) { return s.isOnPlace(); })) Finish();
}

void TileBoxBoard::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string TileBoxBoard::Unsolvable() const {
    int empty = 0, endEmpty = 0;
    std::map<const engine::GameObject*, int> held, wanted;
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const BoxSlot* slot = allPieces[k].get();
        if (!slot) return "slot " + std::to_string(k) + " is missing";
        if (const engine::GameObject* tile = slot->currentPiece.get()) ++held[tile];
        else ++empty;
        if (const engine::GameObject* tile = slot->correctPiece.get()) ++wanted[tile];
        else ++endEmpty;
    }
    if (empty != 1) return std::to_string(empty) + " slots start empty, not one";
    if (endEmpty != 1) return std::to_string(endEmpty) + " slots must end empty, not one";
    // Compares counts per tile: with A and B in the slots but A wanted twice, held is A 1, B 1 and
    // wanted is A 2, so the box is reported.
    if (held != wanted) return "the tiles in the slots are not the tiles the slots want";
    return {};
}

} // namespace game
