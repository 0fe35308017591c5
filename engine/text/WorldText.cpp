/*
 * Renders text into a cached texture and submits it as a quad. collect lays the text out, redraws
 * the texture only when the block's generation differs from the one last drawn, then sizes the
 * quad from the texture. bounds uses the same size, so it depends on whether collect has already
 * made a texture.
 */
#include "engine/text/WorldText.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
constexpr int kMaxTexture = 4096;
}

const TextLayoutResult* WorldText::layout() {
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    // Wrapping is turned off on a copy, so the component's own setting stays as it was.
    TextFields fields = *this;
    if (size.x <= 0) fields.wrap = false;
    return block_.layout(fields, {std::max(0.0f, size.x) * ppu, std::max(0.0f, size.y) * ppu}, 1);
}

Vec2 WorldText::worldSize() const {
    // Until a texture exists the size field stands in, and it may be 0 on an axis.
    if (!texture_) return size;
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    // Taken from the texture because its sides were rounded up and clamped: 50.5 pixels become 51,
    // or 0.51 units at 100 per unit.
    return {static_cast<float>(texture_->width()) / ppu, static_cast<float>(texture_->height()) / ppu};
}

Bounds WorldText::bounds() const {
    const Vec2 s = worldSize();
    const Transform& t = transform();
    std::array<Vec3, 4> points{t.transformPoint({-s.x / 2, -s.y / 2, 0}), t.transformPoint({s.x / 2, -s.y / 2, 0}),
                               t.transformPoint({s.x / 2, s.y / 2, 0}), t.transformPoint({-s.x / 2, s.y / 2, 0})};
    return Bounds::around(points);
}

void WorldText::collect(DrawList& list) {
    const TextLayoutResult* r = layout();
    if (!r) {
        texture_.reset();
        return;
    }
    if (block_.generation() != drawn_ || !texture_) {
        const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
        const int w = std::clamp(static_cast<int>(std::ceil(size.x > 0 ? size.x * ppu : r->width)), 1, kMaxTexture);
        const int h = std::clamp(static_cast<int>(std::ceil(size.y > 0 ? size.y * ppu : r->height)), 1, kMaxTexture);
        Image image(w, h);
        const PixelRect clip{0, 0, w, h};
        const TextOutline edge = outline(1);
        // Drawn with a white tint; color and the material are applied to the quad below, so
        // changing them needs no redraw.
        TextPainter::draw(*r, image, {0, 0}, &clip, {1, 1, 1, 1}, &edge);
        texture_ = Texture::make(std::move(image), FilterMode::Bilinear, "world text");
        drawn_ = block_.generation();
    }
    const Vec2 s = worldSize();
    const Transform& t = transform();
    list.beginItem(texture_, color * materialColor());
    list.addQuad({t.transformPoint({-s.x / 2, -s.y / 2, 0}), {0, 0}}, {t.transformPoint({s.x / 2, -s.y / 2, 0}), {1, 0}},
                 {t.transformPoint({s.x / 2, s.y / 2, 0}), {1, 1}}, {t.transformPoint({-s.x / 2, s.y / 2, 0}), {0, 1}});
}

} // namespace engine
