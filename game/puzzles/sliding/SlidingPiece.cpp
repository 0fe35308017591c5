/*
 * Decides whether a piece may step and by how much, without moving it. It looks for cells around
 * the target point and has them query afresh what lies over them.
 */
#include "game/puzzles/sliding/SlidingPiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/sliding/SlidingCell.h"

namespace game {

engine::Vec3 SlidingPiece::StepVector(int direction, float length) {
    switch (direction) {
    case 0: return {length, 0, 0};
    case 1: return {0, -length, 0};
    case 2: return {-length, 0, 0};
    case 3: return {0, length, 0};
    default: return {};
    }
}

engine::Vec3 SlidingPiece::StepOffset(int direction, float probeScale) const {
    const engine::Vec3 step = StepVector(direction, stepSize);
    // With the default step and a scale of 0.75 the probe lies about 0.686 away instead of 0.915.
    const engine::Vec3 probe = transform().position() + step * probeScale;
    bool cellFound = false;
    for (engine::Collider2D* c : engine::Physics2D::overlapCircleAll({probe.x, probe.y}, 0.5f, ~0u)) {
        SlidingCell* cell = c->gameObject()->getComponent<SlidingCell>();
        if (!cell) continue;
        // The piece itself is no obstacle: the wide probe circle may also take in the cell it is
        // leaving.
        if (cell->SomethingOver() && cell->otherObj() != gameObject()) return {};
        cellFound = true;
    }
    return cellFound ? step : engine::Vec3{};
}

} // namespace game
