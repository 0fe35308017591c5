/*
 * Turns a size and offset into a four-corner world-space polygon, and marks the shape for
 * rebuilding only when the size really changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ColliderShapes.h"

#include <cmath>

namespace engine {

void BoxCollider2D::setSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::buildShapes(const physics_detail::Placement& placement, physics_detail::ColliderShapes& out) {
    // Size (2, -4) gives half extents 1 and 2, so a sign cannot flip the corner order.
    float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
    Vec2 offset = this->offset();
    Vec2 corners[4] = {
        placement.apply(offset + Vec2{-hx, -hy}),
        placement.apply(offset + Vec2{hx, -hy}),
        placement.apply(offset + Vec2{hx, hy}),
        placement.apply(offset + Vec2{-hx, hy}),
    };
    out.addPolygon(corners, 4);
}

} // namespace engine
