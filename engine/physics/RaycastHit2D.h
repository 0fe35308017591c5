#pragma once
// The result of a 2D ray cast: the collider hit (null when nothing was hit),
// where and how far along the ray.

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider2D;
class GameObject;
class Transform;

struct RaycastHit2D {
    Handle<Collider2D> collider;
    Vec2 point{};      // world point of the hit (the origin for a point test)
    Vec2 normal{};     // surface normal at the hit, facing the ray; zero for a point test
    float distance = 0; // from the origin along the ray
    float fraction = 0; // distance / the ray's length; 0 for an unlimited ray

    explicit operator bool() const { return collider.get() != nullptr; }
    // The hit collider's object and transform; null when nothing was hit.
    GameObject* gameObject() const;
    Transform* transform() const;
};

} // namespace engine
