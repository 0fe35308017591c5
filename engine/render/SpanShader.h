#pragma once
// Shades runs of pixels along one row for one draw. The texture is sampled
// at texel coordinates (column, row from the top) in 16.16 fixed point that
// start where the run starts and step by (du, dv) per pixel: the texel the
// coordinate falls in, or bilinear between that texel and its right and
// lower neighbours by the coordinate's fractions (callers centre bilinear
// samples by shifting half a texel), clamped at the edges. The sample is
// multiplied by the tint and blended source-over (straight alpha) onto the
// row; without a texture the tint alone is blended. The loop for the draw
// is chosen once, at construction. A texture drawn onto its own image is
// read one pixel after the other, each after the writes before it.

#include "engine/render/Image.h"
#include "engine/render/PixelOps.h"

#include <cstdint>

namespace engine {

struct SpanDraw {
    const Image* texture = nullptr; // null or empty: the tint alone
    const Image* target = nullptr;  // the image drawn into
    bool bilinear = false;
    Rgba8 tint{255, 255, 255, 255};
    int64_t du = 0, dv = 0; // texel step per pixel, 16.16
};

class SpanShader {
public:
    explicit SpanShader(const SpanDraw& draw);

    // Shades `count` pixels (four bytes each) from `row` on, the first at
    // texel coordinates (u, v).
    void shade(uint8_t* row, int count, int64_t u, int64_t v) const { loop_(state_, row, count, u, v); }
    // Starts fetching the texels shade() with these arguments reads along
    // one texture row (a run upright on the texture; others are fetched
    // whole at construction where they are small).
    void prefetch(int count, int64_t u, int64_t v) const;

    // What the loops read, worked out once per draw.
    struct State {
        const uint8_t* texels = nullptr;
        int width = 0, height = 0; // of the texture
        int64_t du = 0, dv = 0;
        uint32_t tint = 0; // packed like a pixel
        uint32_t tintAlpha = 0;
        pixel::Quad tintQuad{}; // the tint four times over
        pixel::ConstantBlend solid; // the tint over anything
        int rowsRead = 0; // texture rows a pixel reads when dv == 0: 1 or 2, else 0
    };

private:
    using Loop = void (*)(const State&, uint8_t*, int, int64_t, int64_t);
    State state_;
    Loop loop_ = nullptr;
};

} // namespace engine
