#pragma once
// An open polyline through `points` (local units, moved by `offset`): one
// two-sided segment between each pair of neighbours. It has no inside: rays
// and area queries (circle, box) find it, point queries never do. The
// default is one segment from (-0.5, 0) to (0.5, 0).

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    void buildShapes(const physics_detail::Placement& placement, physics_detail::ColliderShapes& out) override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

} // namespace engine
