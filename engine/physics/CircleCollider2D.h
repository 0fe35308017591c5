#pragma once
// A circle of `radius` (local units) centred on `offset`. Under a
// non-uniform scale it stays a circle, scaled by the larger axis scale.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void buildShapes(const physics_detail::Placement& placement, physics_detail::ColliderShapes& out) override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
