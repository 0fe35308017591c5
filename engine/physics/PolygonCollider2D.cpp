/*
 * Splits the outline into convex pieces once, when the points change, so that a rebuild only has
 * to transform the stored pieces and add them as polygons.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ColliderShapes.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() { setPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}); }

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    // An equal outline keeps its pieces and skips both the decomposition and the shapeChanged
    // call.
    if (points == points_) return;
    points_ = std::move(points);
    pieces_ = decomposeConvex(points_, b2_maxPolygonVertices);
    shapeChanged();
}

void PolygonCollider2D::buildShapes(const physics_detail::Placement& placement, physics_detail::ColliderShapes& out) {
    Vec2 offset = this->offset();
    Vec2 world[b2_maxPolygonVertices];
    for (const ConvexPiece& piece : pieces_) {
        if (piece.size() > static_cast<size_t>(b2_maxPolygonVertices)) continue; // never: pieces are at most 8
        int n = 0;
        for (Vec2 p : piece) world[n++] = placement.apply(offset + p);
        out.addPolygon(world, n);
    }
}

} // namespace engine
