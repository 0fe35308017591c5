/*
 * Turns a list of points into a ribbon of quads. worldPoints() first drops neighbours that
 * coincide in xy, so every segment left has a direction; collect() then works out one offset per
 * point and lets adjoining quads share it, which leaves no gaps at the corners.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

namespace {

// The unit normal to the left of the direction of travel: going along +x gives (0, 1).
Vec2 normalOf(Vec3 from, Vec3 to) {
    Vec2 d = (to - from).xy();
    float len = d.length();
    if (len <= 1e-12f) return {0, 0};
    return {-d.y / len, d.x / len};
}

} // namespace

std::vector<Vec3> LineRenderer::worldPoints() const {
    std::vector<Vec3> out;
    out.reserve(points.size());
    for (Vec3 p : points) {
        Vec3 w = useWorldSpace ? p : transform().transformPoint(p);
        if (out.empty() || (w - out.back()).xy().sqrLength() > 1e-12f) out.push_back(w);
    }
    // A loop whose last point repeats the first would otherwise close with a segment of no length.
    if (loop && out.size() > 2 && (out.front() - out.back()).xy().sqrLength() <= 1e-12f) out.pop_back();
    return out;
}

Bounds LineRenderer::bounds() const {
    auto pts = worldPoints();
    if (pts.empty()) return {transform().position(), {}};
    Bounds b = Bounds::around(pts);
    b.extents += Vec3{width * 0.5f, width * 0.5f, 0};
    return b;
}

void LineRenderer::collect(DrawList& list) {
    const std::vector<Vec3> pts = worldPoints();
    const size_t n = pts.size();
    // Written as a negation so that a NaN width is rejected too.
    if (n < 2 || !(width > 0)) return;
    const bool closed = loop && n > 2;
    const float half = width * 0.5f;

    // Offset of each point's two outline vertices from the point.
    std::vector<Vec2> offsets(n);
    for (size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        // Adding n before subtracting keeps the unsigned index from wrapping at point 0.
        Vec2 np = hasPrev ? normalOf(pts[(i + n - 1) % n], pts[i]) : Vec2{};
        Vec2 nn = hasNext ? normalOf(pts[i], pts[(i + 1) % n]) : Vec2{};
        if (!hasPrev) np = nn;
        if (!hasNext) nn = np;
        Vec2 m = np + nn;
        float ml = m.length();
        // The two normals cancel out, so their sum has no direction to normalise.
        if (ml < 1e-6f) {
            offsets[i] = np * half; // turns right back
            continue;
        }
        m = m / ml;
        // A right-angled corner has a cosine of about 0.707, so its offset is about 1.41 times the
        // half width. The floor of 0.25 stops sharp corners from shooting far out.
        float cosHalf = std::max(Vec2::dot(m, np), 0.25f);
        offsets[i] = m * (half / cosHalf);
    }

    list.beginItem(nullptr, color * materialColor());
    const size_t segments = closed ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        size_t a = s, b = (s + 1) % n;
        Vec3 oa{offsets[a].x, offsets[a].y, 0}, ob{offsets[b].x, offsets[b].y, 0};
        list.addQuad({pts[a] + oa, {}}, {pts[b] + ob, {}}, {pts[b] - ob, {}}, {pts[a] - oa, {}});
    }
}

} // namespace engine
