#pragma once
// How finely the renderers draw, set once the device's performance tier is
// known (by the game, main thread) and read by the renderers as they draw:
// the quality level (0 low, 1 medium, 2 high) picks how many passes a
// blurred copy takes and whether it is sampled bilinearly; the resolution
// factor (render size over screen size, 1 at most) scales the offscreen
// pictures that are drawn at a size of their own (the blurred backdrop).

#include "engine/render/Texture.h"

namespace engine {

struct RenderQuality {
    int level = 2;
    float resolutionFactor = 1;

    // Box passes of a blurred copy: one, two or three (close to a Gaussian).
    int blurPasses() const;
    FilterMode blurFilter() const { return level <= 0 ? FilterMode::Point : FilterMode::Bilinear; }
    // A size scaled by the resolution factor, at least 1.
    int scaled(float size) const;
    bool operator==(const RenderQuality&) const = default;

    static const RenderQuality& current();
    // The level is clamped to [0, 2], the factor to (0, 1] (1 when not above 0).
    static void set(RenderQuality quality);
    static void reset() { set({}); }
};

} // namespace engine
