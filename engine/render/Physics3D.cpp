/*
 * Casts a ray against the mesh colliders of a world, and traces a texture pixel back to the
 * screen. The cast asks each eligible collider for its own nearest hit and keeps the closest. The
 * way back goes from pixel to uv, from uv to a world point on the mesh showing the texture, and
 * from there through a camera.
 */
#include "engine/render/Physics3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"

namespace engine {

std::optional<RaycastHit3D> Physics3D::raycast(World& world, const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::optional<RaycastHit3D> best;
    for (MeshCollider* c : world.findObjectsOfType<MeshCollider>()) {
        if (!c->isActiveAndEnabled()) continue;
        const int layer = c->gameObject()->layer();
        // The range test comes first because shifting a 32-bit value by a negative count, or by 32
        // or more, is undefined.
        if (layer < 0 || layer > 31 || !((layerMask >> layer) & 1u)) continue;
        auto hit = c->raycast(ray, maxDistance);
        if (!hit || (best && best->distance <= hit->distance)) continue;
        best = RaycastHit3D{Handle<MeshCollider>(c), hit->point, hit->distance, hit->textureCoord};
    }
    return best;
}

std::optional<Vec2> Physics3D::screenPointOfTexturePixel(World& world, const RenderTexture& texture, Vec2 pixel,
                                                         const Camera* camera) {
    const Vec2 uv{pixel.x / static_cast<float>(texture.width()), pixel.y / static_cast<float>(texture.height())};
    for (MeshCollider* c : world.findObjectsOfType<MeshCollider>()) {
        if (!c->isActiveAndEnabled()) continue;
        const auto* shown = c->gameObject()->getComponent<MeshRenderer>();
        if (!shown || shown->texture != texture.texture()) continue;
        auto world3 = c->pointAtTextureCoord(uv);
        if (!world3) continue;
        const Camera* seer = camera;
        if (!seer) {
            // Cameras with a target texture are passed over, and >= lets the later of two equal
            // depths win.
            for (Camera* cam : Camera::allCameras(&world))
                if (!cam->targetTexture && cam->seesLayer(c->gameObject()->layer()) && (!seer || cam->depth >= seer->depth))
                    seer = cam;
        }
        if (!seer) return std::nullopt;
        const Vec3 p = seer->worldToScreenPoint(*world3);
        return Vec2{p.x, p.y};
    }
    return std::nullopt;
}

} // namespace engine
