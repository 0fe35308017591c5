/*
 * Paints the quads of the SkeletonAnimation on the same object into a UI image and reports the box
 * they cover. paint() and paintBounds() both start from drawnSkeleton() and place corners with
 * scale() around the rect's centre; the two placements must stay in step, or the reported box no
 * longer fits what is painted.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Rasterizer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

// own is set only once an active skeleton is found. Its alpha is replaced by effectiveAlpha(), and
// at 0 or less nothing is drawn.
SkeletonAnimation* SkeletonGraphic::drawnSkeleton(Color& own) const {
    SkeletonAnimation* skeleton = gameObject()->getComponent<SkeletonAnimation>();
    if (!skeleton || !skeleton->isActiveAndEnabled()) return nullptr;
    own = color;
    own.a = effectiveAlpha();
    return own.a > 0 ? skeleton : nullptr;
}

float SkeletonGraphic::scale() const {
    const Canvas* canvas = UiTree::rootCanvas(*gameObject());
    return pixelsPerUnit * (canvas ? canvas->scaleFactor() : 1.0f);
}

// A hidden skeleton gives an empty box and true; false means no box could be worked out.
bool SkeletonGraphic::paintBounds(const Rect& r, Rect& bounds) const {
    bounds = {};
    Color own;
    const SkeletonAnimation* skeleton = drawnSkeleton(own);
    if (!skeleton) return true;
    const float s = scale();
    const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const SkeletonAnimation::DrawnQuad& q : skeleton->drawnQuads())
        for (const Vec2& corner : q.corners) {
            const float x = cx + corner.x * s, y = cy + corner.y * s;
            // Tested before min and max, since a NaN would fail their comparisons and slip through
            // unnoticed.
            if (!std::isfinite(x) || !std::isfinite(y)) return false;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    // Without quads the limits keep their infinite start values, x1 < x0, and the box stays empty.
    if (x1 >= x0) bounds = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void SkeletonGraphic::paint(Image& target, const Rect& r) const {
    Color own;
    SkeletonAnimation* skeleton = drawnSkeleton(own);
    if (!skeleton) return;
    const float unit = scale();
    const float H = static_cast<float>(target.height());
    const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
    const RasterTarget rt{&target, nullptr, PixelRect{0, 0, target.width(), target.height()}};
    for (const SkeletonAnimation::DrawnQuad& q : skeleton->drawnQuads()) {
        RasterVertex v[4];
        // Image rows run downwards while the rect's y runs up, hence the flip: with H 600, cy 200,
        // unit 100 and corner y 0.5, the row is 600 - 250 = 350.
        for (size_t i = 0; i < 4; ++i)
            v[i] = {cx + q.corners[i].x * unit, H - (cy + q.corners[i].y * unit), q.uvs[i].x, q.uvs[i].y};
        const Rgba8 tint = toRgba8(q.tint * own);
        // Two triangles sharing the diagonal from corner 0 to corner 2 make up the quad, so
        // corners must go round its outline.
        Rasterizer::fillTriangle(rt, v[0], v[1], v[2], q.texture.get(), tint, StencilTest::None);
        Rasterizer::fillTriangle(rt, v[0], v[2], v[3], q.texture.get(), tint, StencilTest::None);
    }
}

} // namespace engine
