#pragma once
// Draws a laid-out text into an image: each glyph's grey-scale bitmap from
// its face's atlas, blended over the pixels below. A glyph coloured by a
// <color> tag keeps its colour (alpha times the tint's); the others are
// drawn in their colour times the tint. Synthetic italic slants the bitmap
// by a fifth of its height. An outline, when given with some alpha, draws
// every glyph first in the outline colour (alpha times the tint's) at four
// diagonal offsets of its width. `origin` is the layout rect's top-left
// corner in image pixels (rows top down); `clip`, when given, limits
// drawing to that pixel rect, and `stencil`, when given, to the pixels its
// test passes.

#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <vector>

namespace engine {

struct TextStencil {
    const std::vector<uint8_t>* bytes = nullptr; // one byte per image pixel
    StencilTest test = StencilTest::None;
};

struct TextOutline {
    Color color{0, 0, 0, 0};
    float width = 1; // pixels
};

class TextPainter {
public:
    static void draw(const TextLayoutResult& layout, Image& target, Vec2 origin, const PixelRect* clip = nullptr,
                     Color tint = {1, 1, 1, 1}, const TextOutline* outline = nullptr,
                     const TextStencil* stencil = nullptr);
};

} // namespace engine
