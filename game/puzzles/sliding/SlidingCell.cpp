/*
 * Finds by a physics query which piece is over the cell and keeps the answer until the next query.
 */
#include "game/puzzles/sliding/SlidingCell.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/sliding/SlidingPiece.h"

namespace game {

bool SlidingCell::SomethingOver() {
    const engine::Vec3 at = transform().position();
    // Cleared first, so a cell that has become empty does not keep an earlier true.
    correct_ = false;
    for (engine::Collider2D* c : engine::Physics2D::overlapCircleAll({at.x, at.y}, 0.05f, ~0u)) {
        const SlidingPiece* piece = c->gameObject()->getComponent<SlidingPiece>();
        if (!piece) continue;
        otherObj_ = c->gameObject();
        // A cell with -1 gets false under a piece numbered 0 or more, so GameCompleted tests for
        // -1 separately.
        correct_ = piece->pieceIndex == slotIndex;
        return true;
    }
    otherObj_ = nullptr;
    return false;
}

} // namespace game
