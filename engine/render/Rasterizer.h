#pragma once
// Fills triangles into an RGBA8 image: pixels whose centres lie inside
// (edges shared by two triangles belong to exactly one of them), clipped to
// a rectangle, textured with affine uv interpolation (nearest or bilinear by
// the texture's filter, clamped at the edges), tinted, and blended over
// what is there (source-over, straight alpha). A stencil byte per pixel can
// limit where triangles land; masks write it. A small texture of one colour
// is drawn as a fill of that colour tinted (the same bytes).

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <vector>

namespace engine {

struct RasterVertex {
    float x = 0, y = 0; // pixels, from the image's top-left corner, y down
    float u = 0, v = 0; // texture coordinates, v up
};

// Pixels [x0, x1) x [y0, y1), rows from the top.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool operator==(const PixelRect&) const = default;
};

enum class StencilTest { None, Inside, Outside }; // Inside: stencil set; Outside: clear

struct RasterTarget {
    Image* image = nullptr;
    std::vector<uint8_t>* stencil = nullptr; // one byte per image pixel, may be null
    PixelRect clip;
};

class Rasterizer {
public:
    // Texture null: filled with the tint.
    static void fillTriangle(const RasterTarget& target, const RasterVertex& a, const RasterVertex& b,
                             const RasterVertex& c, const Texture* texture, Rgba8 tint, StencilTest test);
    // Sets the stencil to 1 where the triangle covers and the texture's
    // alpha (nearest texel) is above alphaCutoff (everywhere without a texture).
    static void markStencil(const RasterTarget& target, const RasterVertex& a, const RasterVertex& b,
                            const RasterVertex& c, const Texture* texture, float alphaCutoff);
    // True when every texel of a small texture has one colour: the tint
    // becomes that colour tinted, and a draw without the texture gives the
    // same bytes.
    static bool asFill(const Texture* texture, Rgba8& tint);
    // Fills the clip rectangle with one colour, no blending.
    static void clear(const RasterTarget& target, Rgba8 colour);
};

} // namespace engine
