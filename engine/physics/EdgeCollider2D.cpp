/*
 * Turns a point list into collision edges: setPoints() reports a change only when the list
 * differs, and buildShapes() adds nothing for fewer than two points.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ColliderShapes.h"

namespace engine {

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    if (points == points_) return;
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider2D::buildShapes(const physics_detail::Placement& placement, physics_detail::ColliderShapes& out) {
    Vec2 offset = this->offset();
    for (size_t i = 1; i < points_.size(); ++i)
        out.addEdge(placement.apply(offset + points_[i - 1]), placement.apply(offset + points_[i]));
}

} // namespace engine
