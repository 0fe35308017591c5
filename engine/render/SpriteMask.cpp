/*
 * Turns a mask into one textured quad in the draw list. The local rectangle and its uvs come from
 * the sprite, or from `size` when there is none; the transform then places the four corners.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void SpriteMask::collect(DrawList& list) const {
    std::shared_ptr<const SpriteImage> s = shape == SpriteMaskShape::Sprite ? sprite() : nullptr;
    float x0 = -size.x * 0.5f, x1 = size.x * 0.5f, y0 = -size.y * 0.5f, y1 = size.y * 0.5f;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    std::shared_ptr<const Texture> texture;
    if (s) {
        const Vec2 ws = s->worldSize();
        // The pivot lands on the local origin: a sprite 4 units wide with pivot.x 0.25 spans -1 to
        // 3.
        x0 = -s->pivot.x * ws.x;
        x1 = (1 - s->pivot.x) * ws.x;
        y0 = -s->pivot.y * ws.y;
        y1 = (1 - s->pivot.y) * ws.y;
        if (s->texture && s->texture->width() > 0 && s->texture->height() > 0) {
            texture = s->texture;
            const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
            // The uvs are fractions of the whole texture, so a rect from 32 to 64 in a texture 128
            // wide gives 0.25 to 0.5.
            u0 = s->rect.x / tw;
            u1 = s->rect.xMax() / tw;
            v0 = s->rect.y / th;
            v1 = s->rect.yMax() / th;
        }
    }
    MaskItem& mask = list.beginMask(std::move(texture));
    mask.alphaCutoff = alphaCutoff;
    mask.customRange = customRange;
    mask.back = {SortingLayers::drawIndex(backSortingLayer), backOrder};
    mask.front = {SortingLayers::drawIndex(frontSortingLayer), frontOrder};
    mask.objectLayer = gameObject()->layer();
    const Transform& t = transform();
    list.addQuad({t.transformPoint({x0, y0, 0}), {u0, v0}}, {t.transformPoint({x1, y0, 0}), {u1, v0}},
                 {t.transformPoint({x1, y1, 0}), {u1, v1}}, {t.transformPoint({x0, y1, 0}), {u0, v1}});
}

} // namespace engine
