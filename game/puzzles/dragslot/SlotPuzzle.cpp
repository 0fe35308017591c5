#include "game/puzzles/dragslot/SlotPuzzle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

std::string SlotPuzzle::Unsolvable() const {
    if (allPieces.empty()) return "it has no pieces";
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const std::string which = "piece " + std::to_string(k);
        const SlotPiece* piece = allPieces[k].get();
        if (!piece) return which + " is missing";
        const DropSlot* slot = piece->correctTriggerPos.get();
        if (!slot) return which + " (" + piece->gameObject()->name() + ") has no slot";
        if (slot->slotId != piece->finalID)
            return which + " (" + piece->gameObject()->name() + ") belongs on id " + std::to_string(piece->finalID) +
                   " but its slot " + slot->gameObject()->name() + " has id " + std::to_string(slot->slotId);
        const engine::GameObject* o = slot->gameObject();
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
    CheckOnRelease(*piece, held_.startPosition());
    piece->SetMySpriteRendererOrder(restOrder);
    puzzle::fire(releaseReaction);
}

void SlotPuzzle::CheckOnRelease(SlotPiece& piece, engine::Vec3 start) {
    const engine::Vec3 at = piece.transform().position();
    for (engine::Collider2D* collider : engine::Physics2D::overlapCircleAll({at.x, at.y}, dropRadius, mask)) {
        const DropSlot* slot = collider->gameObject()->getComponent<DropSlot>();
        if (!slot || slot->slotId != piece.finalID) continue;
        piece.transform().setPosition(slot->transform().position());
        CheckFinish();
        return;
    }
    piece.transform().setPosition(start);
}

void SlotPuzzle::CheckFinish() {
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
