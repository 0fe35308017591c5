#include "engine/text/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void blend(uint8_t* p, const uint8_t rgb[3], unsigned alpha) { // alpha 0..255
    const unsigned inv = 255 - alpha;
    for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>((rgb[k] * alpha + p[k] * inv + 127) / 255);
    p[3] = static_cast<uint8_t>(alpha + (p[3] * inv + 127) / 255);
}

} // namespace

void TextPainter::draw(const TextLayoutResult& layout, Image& target, Vec2 origin, const PixelRect* clip, Color tint) {
    PixelRect area{0, 0, target.width(), target.height()};
    if (clip) area = {std::max(area.x0, clip->x0), std::max(area.y0, clip->y0), std::min(area.x1, clip->x1),
                      std::min(area.y1, clip->y1)};
    if (area.empty()) return;
    uint8_t* pixels = target.data();
    const int stride = target.width() * 4;
    for (const PlacedGlyph& g : layout.glyphs) {
        FontFace* face = layout.faces[g.face];
        const GlyphAtlas* atlas = nullptr;
        const GlyphAtlas::Entry* e =
            face->glyph(g.glyphId, static_cast<int>(std::lround(g.size)), g.syntheticBold, &atlas);
        if (!e || e->width == 0 || e->height == 0) continue;
        const float a = g.color.a * tint.a;
        if (!(a > 0)) continue;
        const Color c = g.tagColor ? g.color : Color{g.color.r * tint.r, g.color.g * tint.g, g.color.b * tint.b, 1};
        const uint8_t rgb[3] = {channel(c.r), channel(c.g), channel(c.b)};
        const unsigned alpha = channel(a);
        const int gx = static_cast<int>(std::lround(origin.x + g.x)) + e->bearingX;
        const int gy = static_cast<int>(std::lround(origin.y + g.y)) - e->bearingY;
        const int row0 = std::max(0, area.y0 - gy), row1 = std::min(e->height, area.y1 - gy);
        for (int row = row0; row < row1; ++row) {
            const int slant =
                g.syntheticItalic ? static_cast<int>(std::lround(static_cast<float>(e->bearingY - row) * 0.2f)) : 0;
            const int x0 = gx + slant;
            const int col0 = std::max(0, area.x0 - x0), col1 = std::min(e->width, area.x1 - x0);
            const uint8_t* coverage = &atlas->coverage(*e, 0, row);
            const int rowStart = (gy + row) * stride + x0 * 4; // the glyph row's first pixel (may lie left of the image)
            for (int col = col0; col < col1; ++col) {
                const unsigned cov = coverage[col];
                if (cov != 0) blend(pixels + (rowStart + col * 4), rgb, cov == 255 ? alpha : (cov * alpha + 127) / 255);
            }
        }
    }
}

} // namespace engine
