#pragma once
// Fills screen rects (pixels, y up) with a texture part or a colour into a
// raster target that carries the clip rectangle and mask stencil, and draws
// images, raw images and mask shapes that way. The canvas painter calls it.

#include "engine/render/Rasterizer.h"
#include "engine/render/Rect.h"

#include <memory>
#include <vector>

namespace engine {

class ContentKey;
class Mask;
class RawImage;
class Texture;
class UiImage;

struct UiUv {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// One rectangle an image fills.
struct UiFill {
    Rect rect; // screen pixels, y up
    const Texture* texture = nullptr; // null: the tint alone
    UiUv uv;
    Rgba8 tint;
};

// The rectangles an image fills, and what keeps their textures.
struct UiFills {
    std::vector<UiFill> fills;
    std::shared_ptr<const void> owner;
};

struct UiDrawTarget {
    RasterTarget raster;
    StencilTest test = StencilTest::None;
};

class ImagePainter {
public:
    static void fillRect(const UiDrawTarget& target, const Rect& r, const Texture* texture, UiUv uv, Rgba8 tint);
    static void fill(const UiDrawTarget& target, const UiFill& fill) {
        fillRect(target, fill.rect, fill.texture, fill.uv, fill.tint);
    }
    // What drawImage and drawRawImage fill, none for what draws nothing.
    static UiFills imageFills(const UiImage& image, Rect r, float scale);
    static UiFills rawImageFills(const RawImage& image, const Rect& r);
    // scale: screen pixels per canvas unit (sliced borders, tiles).
    static void drawImage(const UiImage& image, Rect r, float scale, const UiDrawTarget& target);
    static void drawRawImage(const RawImage& image, const Rect& r, const UiDrawTarget& target);
    // Sets the stencil where the mask's sprite is opaque.
    static void markMask(const Mask& mask, const RasterTarget& target);
    // Adds what markMask marks in an image `imageHeight` pixels high.
    static void describeMask(const Mask& mask, float imageHeight, ContentKey& key);
};

} // namespace engine
