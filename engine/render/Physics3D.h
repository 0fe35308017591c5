#pragma once
// 3D ray casts against the mesh colliders of a world, and the way back from
// a pixel of a render texture to the screen through the mesh that shows it.
// Only enabled colliders on active objects whose layer is in the mask count;
// the nearest hit wins, and among equal distances the collider met first in
// hierarchy order.

#include "engine/core/Handle.h"
#include "engine/math/Ray.h"
#include "engine/render/MeshCollider.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

class Camera;
class RenderTexture;
class World;

struct RaycastHit3D {
    Handle<MeshCollider> collider;
    Vec3 point{};
    float distance = 0;
    Vec2 textureCoord{};
};

class Physics3D {
public:
    static constexpr uint32_t kDefaultRaycastLayers = 0xFFFFFFFFu;

    static std::optional<RaycastHit3D> raycast(World& world, const Ray& ray,
                                               float maxDistance = std::numeric_limits<float>::infinity(),
                                               uint32_t layerMask = kDefaultRaycastLayers);

    // Where on the screen the given pixel of `texture` (y up, as the camera
    // that fills it sees it) appears: through the first active mesh collider
    // whose MeshRenderer shows the texture, seen by `camera` (or the highest
    // screen camera that sees the mesh's layer). None when nothing shows it.
    static std::optional<Vec2> screenPointOfTexturePixel(World& world, const RenderTexture& texture, Vec2 pixel,
                                                         const Camera* camera = nullptr);
};

} // namespace engine
