#pragma once
// A collider made of a mesh's triangles, for 3D ray casts (Physics3D). Its
// mesh is `mesh`, or the MeshRenderer's mesh on the same object when `mesh`
// is empty. A hit reports the texture coordinate at the hit, blended from
// the triangle's uvs (zero when the mesh has none). Triangles are hit from
// either side.

#include "engine/core/Behaviour.h"
#include "engine/math/Ray.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <optional>

namespace engine {

struct MeshColliderHit {
    Vec3 point{};       // world
    float distance = 0; // along the ray, in units of its direction's length
    Vec2 textureCoord{};
    int triangleIndex = 0;
};

class MeshCollider : public Behaviour {
public:
    std::shared_ptr<Mesh> mesh;

    const Mesh* sharedMesh() const;
    // The nearest hit within maxDistance (world units along the ray).
    std::optional<MeshColliderHit> raycast(const Ray& ray, float maxDistance) const;
    // The world point of the mesh at a texture coordinate; none when no
    // triangle covers it.
    std::optional<Vec3> pointAtTextureCoord(Vec2 uv) const;
};

} // namespace engine
