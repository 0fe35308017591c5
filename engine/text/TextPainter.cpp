/*
 * Clips the layout's glyphs to the image, the optional rect and the optional stencil, then blends
 * their coverage bitmaps pixel by pixel. draw fixes the limits once in a Canvas, then walks the
 * glyphs in an optional outline pass and a fill pass, fetching each bitmap from its face. blit
 * turns a pen position into the bitmap rows and columns inside the area. It relies on draw having
 * cut that area to the image, as it makes no other check before writing.
 */
#include "engine/text/TextPainter.h"

#include "engine/render/PixelCounter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Integer mix with rounding (127 is half of 255): alpha 0 leaves the pixel as it was, alpha 255
// replaces it. Colour 200 at alpha 128 over 100 gives (25600 + 12700 + 127) / 255 = 150.
void blend(uint8_t* p, const uint8_t rgb[3], unsigned alpha) { // alpha 0..255
    const unsigned inv = 255 - alpha;
    for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>((rgb[k] * alpha + p[k] * inv + 127) / 255);
    p[3] = static_cast<uint8_t>(alpha + (p[3] * inv + 127) / 255);
}

struct Canvas {
    uint8_t* pixels;
    int stride;
    PixelRect area;
    const uint8_t* stencil = nullptr; // one byte per pixel, null when not tested
    bool drawWhereSet = true;
};

// One glyph bitmap with its pen at (penX, penY), in one colour.
void blit(const Canvas& c, const GlyphAtlas& atlas, const GlyphAtlas::Entry& e, int penX, int penY, bool italic,
          const uint8_t rgb[3], unsigned alpha) {
    const int gx = penX + e.bearingX, gy = penY - e.bearingY;
    // With gy = 8 and an area starting at y = 10, drawing starts at bitmap row 2.
    const int row0 = std::max(0, c.area.y0 - gy), row1 = std::min(e.height, c.area.y1 - gy);
    for (int row = row0; row < row1; ++row) {
        // Rows above the baseline lean right, rows below it left: with bearingY 10, row 0 moves 2
        // pixels right and row 15 moves 1 left. The column limits depend on this, so they are
        // found per row.
        const int slant = italic ? static_cast<int>(std::lround(static_cast<float>(e.bearingY - row) * 0.2f)) : 0;
        const int x0 = gx + slant;
        const int col0 = std::max(0, c.area.x0 - x0), col1 = std::min(e.width, c.area.x1 - x0);
        const uint8_t* coverage = &atlas.coverage(e, 0, row);
        const int rowStart = (gy + row) * c.stride + x0 * 4; // the glyph row's first pixel (may lie left of the image)
        const int stencilRow = (gy + row) * (c.stride / 4) + x0;
        PixelCounter::add(std::max(0, col1 - col0)); // the glyph's box
        for (int col = col0; col < col1; ++col) {
            const unsigned cov = coverage[col];
            if (cov == 0) continue;
            if (c.stencil && (c.stencil[stencilRow + col] != 0) != c.drawWhereSet) continue;
            // The offsets are summed before they reach the pointer, since rowStart alone can be
            // negative.
            blend(c.pixels + (rowStart + col * 4), rgb, cov == 255 ? alpha : (cov * alpha + 127) / 255);
        }
    }
}

} // namespace

void TextPainter::draw(const TextLayoutResult& layout, Image& target, Vec2 origin, const PixelRect* clip, Color tint,
                       const TextOutline* outline, const TextStencil* stencil) {
    PixelRect area{0, 0, target.width(), target.height()};
    if (clip) area = {std::max(area.x0, clip->x0), std::max(area.y0, clip->y0), std::min(area.x1, clip->x1),
                      std::min(area.y1, clip->y1)};
    if (area.empty()) return;
    Canvas canvas{target.data(), target.width() * 4, area};
    // A stencil whose byte count differs from the image's pixel count is ignored, which keeps
    // blit's index within it.
    if (stencil && stencil->test != StencilTest::None && stencil->bytes &&
        stencil->bytes->size() == static_cast<size_t>(target.width()) * static_cast<size_t>(target.height())) {
        canvas.stencil = stencil->bytes->data();
        canvas.drawWhereSet = stencil->test == StencilTest::Inside;
    }
    const bool outlined = outline && outline->color.a * tint.a > 0 && std::isfinite(outline->width) &&
                          outline->width > 0;
    // A width of 0.3 still gives 1 pixel, and 40 is held to 16.
    const int d = outlined ? std::clamp(static_cast<int>(std::lround(outline->width)), 1, 16) : 0;
    const std::array<std::pair<int, int>, 4> offsets{{{-d, -d}, {d, -d}, {-d, d}, {d, d}}};

    // Pass 0 outlines the whole text before pass 1 fills it, so a glyph's outline can't cover its
    // neighbour's fill.
    for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
        for (const PlacedGlyph& g : layout.glyphs) {
            const GlyphAtlas* atlas = nullptr;
            const GlyphAtlas::Entry* e = layout.faces[g.face]->glyph(g.glyphId, static_cast<int>(std::lround(g.size)),
                                                                     g.syntheticBold, &atlas);
            if (!e || e->width == 0 || e->height == 0) continue;
            const int penX = static_cast<int>(std::lround(origin.x + g.x));
            const int penY = static_cast<int>(std::lround(origin.y + g.y));
            if (pass == 0) {
                const Color c = outline->color;
                const uint8_t rgb[3] = {channel(c.r), channel(c.g), channel(c.b)};
                const unsigned alpha = channel(c.a * tint.a * (g.tagColor ? g.color.a : 1));
                for (const auto& [dx, dy] : offsets) blit(canvas, *atlas, *e, penX + dx, penY + dy, g.syntheticItalic, rgb, alpha);
                continue;
            }
            const float a = g.color.a * tint.a;
            // Written as a negation so that a NaN alpha is skipped too.
            if (!(a > 0)) continue;
            const Color c = g.tagColor ? g.color : Color{g.color.r * tint.r, g.color.g * tint.g, g.color.b * tint.b, 1};
            const uint8_t rgb[3] = {channel(c.r), channel(c.g), channel(c.b)};
            blit(canvas, *atlas, *e, penX, penY, g.syntheticItalic, rgb, channel(a));
        }
    }
}

} // namespace engine
