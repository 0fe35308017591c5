#pragma once
// A rectangle of `size` (full width and height, local units) centred on
// `offset`. Negative sizes count as their magnitude.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    void buildShapes(const physics_detail::Placement& placement, physics_detail::ColliderShapes& out) override;

private:
    Vec2 size_{1, 1};
};

} // namespace engine
