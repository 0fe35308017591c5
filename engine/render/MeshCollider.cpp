/*
 * Finds where a ray meets a mesh, and where on a mesh a texture coordinate lies. Both queries take
 * their mesh from sharedMesh() and give up when problem() reports anything, which is what lets
 * them index vertices and uvs unchecked. The ray cast moves each triangle to world space and keeps
 * the nearest hit, while the texture lookup solves in uv space and stops at the first triangle
 * that covers the coordinate.
 */
#include "engine/render/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace engine {

const Mesh* MeshCollider::sharedMesh() const {
    if (mesh) return mesh.get();
    if (const auto* r = gameObject()->getComponent<MeshRenderer>()) return r->mesh.get();
    return nullptr;
}

std::optional<MeshColliderHit> MeshCollider::raycast(const Ray& ray, float maxDistance) const {
    const Mesh* m = sharedMesh();
    if (!m || !m->problem().empty()) return std::nullopt;
    const float dirLength = ray.direction.length();
    if (dirLength <= 1e-12f) return std::nullopt;
    // With a unit direction, dist below comes out in world units and compares directly with
    // maxDistance, however long the ray's direction was.
    const Vec3 dir = ray.direction / dirLength;
    const Transform& t = transform();
    std::optional<MeshColliderHit> best;
    for (size_t i = 0; i + 2 < m->triangles.size(); i += 3) {
        const int i0 = m->triangles[i], i1 = m->triangles[i + 1], i2 = m->triangles[i + 2];
        const Vec3 a = t.transformPoint(m->vertices[static_cast<size_t>(i0)]);
        const Vec3 b = t.transformPoint(m->vertices[static_cast<size_t>(i1)]);
        const Vec3 c = t.transformPoint(m->vertices[static_cast<size_t>(i2)]);
        // Moller-Trumbore.
        const Vec3 e1 = b - a, e2 = c - a;
        const Vec3 p = Vec3::cross(dir, e2);
        const float det = Vec3::dot(e1, p);
        // Near zero the ray runs along the triangle's plane or the triangle has no area, and the
        // division below would blow up.
        if (std::fabs(det) < 1e-9f) continue;
        const float inv = 1.0f / det;
        const Vec3 s = ray.origin - a;
        const float u = Vec3::dot(s, p) * inv;
        if (u < 0 || u > 1) continue;
        const Vec3 q = Vec3::cross(s, e1);
        const float v = Vec3::dot(dir, q) * inv;
        if (v < 0 || u + v > 1) continue;
        const float dist = Vec3::dot(e2, q) * inv;
        if (dist < 0 || dist > maxDistance) continue;
        // At equal distances the earlier triangle stays, so a hit on a shared edge reports the
        // lower index.
        if (best && best->distance <= dist) continue;
        MeshColliderHit hit;
        hit.distance = dist;
        hit.point = ray.origin + dir * dist;
        hit.triangleIndex = static_cast<int>(i / 3);
        if (!m->uvs.empty()) {
            const Vec2 ta = m->uvs[static_cast<size_t>(i0)], tb = m->uvs[static_cast<size_t>(i1)],
                       tc = m->uvs[static_cast<size_t>(i2)];
            // u weighs the second corner, v the third and w the first: u = v = 0 gives exactly ta.
            const float w = 1 - u - v;
            hit.textureCoord = {ta.x * w + tb.x * u + tc.x * v, ta.y * w + tb.y * u + tc.y * v};
        }
        best = hit;
    }
    return best;
}

std::optional<Vec3> MeshCollider::pointAtTextureCoord(Vec2 uv) const {
    const Mesh* m = sharedMesh();
    if (!m || m->uvs.empty() || !m->problem().empty()) return std::nullopt;
    for (size_t i = 0; i + 2 < m->triangles.size(); i += 3) {
        const size_t i0 = static_cast<size_t>(m->triangles[i]), i1 = static_cast<size_t>(m->triangles[i + 1]),
                     i2 = static_cast<size_t>(m->triangles[i + 2]);
        const Vec2 a = m->uvs[i0], b = m->uvs[i1], c = m->uvs[i2];
        // Twice the triangle's signed area in uv space; near zero its uvs fall on a line or a
        // point and cannot be inverted.
        const float det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::fabs(det) < 1e-12f) continue;
        const float u = ((uv.x - a.x) * (c.y - a.y) - (c.x - a.x) * (uv.y - a.y)) / det;
        const float v = ((b.x - a.x) * (uv.y - a.y) - (uv.x - a.x) * (b.y - a.y)) / det;
        // The tolerance keeps a coordinate on an edge shared by two triangles from being refused
        // by both through rounding.
        if (u < -1e-6f || v < -1e-6f || u + v > 1 + 1e-6f) continue;
        const Vec3 local = m->vertices[i0] * (1 - u - v) + m->vertices[i1] * u + m->vertices[i2] * v;
        return transform().transformPoint(local);
    }
    return std::nullopt;
}

} // namespace engine
