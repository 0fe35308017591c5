#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Rasterizer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace engine {

void SkeletonGraphic::paint(Image& target, const Rect& r) const {
    SkeletonAnimation* skeleton = gameObject()->getComponent<SkeletonAnimation>();
    if (!skeleton || !skeleton->isActiveAndEnabled()) return;
    Color own = color;
    own.a = effectiveAlpha();
    if (own.a <= 0) return;
    const Canvas* canvas = UiTree::rootCanvas(*gameObject());
    const float scale = pixelsPerUnit * (canvas ? canvas->scaleFactor() : 1.0f);
    const float H = static_cast<float>(target.height());
    const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
    const RasterTarget rt{&target, nullptr, PixelRect{0, 0, target.width(), target.height()}};
    for (const SkeletonAnimation::DrawnQuad& q : skeleton->drawnQuads()) {
        RasterVertex v[4];
        for (size_t i = 0; i < 4; ++i)
            v[i] = {cx + q.corners[i].x * scale, H - (cy + q.corners[i].y * scale), q.uvs[i].x, q.uvs[i].y};
        const Rgba8 tint = toRgba8(q.tint * own);
        Rasterizer::fillTriangle(rt, v[0], v[1], v[2], q.texture.get(), tint, StencilTest::None);
        Rasterizer::fillTriangle(rt, v[0], v[2], v[3], q.texture.get(), tint, StencilTest::None);
    }
}

} // namespace engine
