/*
 * Places a circle at the transformed offset, with the radius's magnitude times the placement's
 * scale, and asks for a rebuild when the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ColliderShapes.h"

#include <cmath>

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::buildShapes(const physics_detail::Placement& placement, physics_detail::ColliderShapes& out) {
    out.addCircle(placement.apply(offset()), std::fabs(radius_) * placement.radiusScale());
}

} // namespace engine
