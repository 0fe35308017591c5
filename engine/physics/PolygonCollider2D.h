#pragma once
// A closed outline of `points` (local units, moved by `offset`), convex or
// concave, in either winding. Box2D takes convex polygons of at most 8
// vertices, so the outline is split into such pieces (ConvexDecomposition.h)
// when the points are set; the pieces together cover exactly the outline.
// The default outline is the unit square around the origin.

#include "engine/physics/Collider2D.h"
#include "engine/physics/ConvexDecomposition.h"

#include <vector>

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    // The convex pieces of the outline, in local space (without offset).
    const std::vector<ConvexPiece>& convexPieces() const { return pieces_; }

protected:
    void buildShapes(const physics_detail::Placement& placement, physics_detail::ColliderShapes& out) override;

private:
    std::vector<Vec2> points_;
    std::vector<ConvexPiece> pieces_;
};

} // namespace engine
