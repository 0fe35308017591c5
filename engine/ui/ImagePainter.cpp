/*
 * Turns images into lists of textured or plain rectangles, and draws each rectangle as two
 * triangles. Working out the fills is separate from drawing them, so a caller can get the list
 * without touching a target. Fills hold bare texture pointers, and the owner returned with them
 * keeps those textures alive. Masks skip the fills and mark the stencil with the sprite over the
 * mask's whole rect.
 */
#include "engine/ui/ImagePainter.h"

#include "engine/core/GameObject.h"
#include "engine/render/ContentKey.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteSource.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Rgba8 tintOf(const Graphic& g) { return toRgba8(g.drawColor()); }

struct Corners {
    RasterVertex bl, br, tr, tl;
};

// Flips from y up to image rows that count downwards: in an image 600 high, a rect at y 100 with
// height 50 has its bottom at 500 and its top at 450.
Corners cornersOf(const Rect& r, UiUv uv, float imageHeight) {
    return {{r.x, imageHeight - r.y, uv.u0, uv.v0},
            {r.xMax(), imageHeight - r.y, uv.u1, uv.v0},
            {r.xMax(), imageHeight - r.yMax(), uv.u1, uv.v1},
            {r.x, imageHeight - r.yMax(), uv.u0, uv.v1}};
}

// The sprite's uv in its texture, or null texture when it draws as colour.
const Texture* spriteTexture(const std::shared_ptr<const SpriteImage>& sprite, UiUv& uv) {
    // The returned pointer is not owning, so the caller must hold the sprite while using it. On a
    // null return uv is left as it was.
    const Texture* texture = sprite && sprite->hasImage() ? sprite->texture.get() : nullptr;
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // A sprite at x 64, 32 wide, in a texture 128 wide spans u 0.5 to 0.75.
    uv = {sprite->rect.x / tw, sprite->rect.y / th, sprite->rect.xMax() / tw, sprite->rect.yMax() / th};
    return texture;
}

// One axis of a nine-slice: the three spans of the rect and of the uv.
struct Slice {
    float pos[4];
    float uv[4];
};

Slice sliceAxis(float start, float length, float lowBorder, float highBorder, float u0, float u1, float spritePixels) {
    float lo = std::max(0.0f, lowBorder), hi = std::max(0.0f, highBorder);
    // The uv borders are taken before any shrinking, so squeezed borders still show their whole
    // artwork. Borders and sprite size come in with the same scale, which cancels out here.
    const float uLo = spritePixels > 0 ? (u1 - u0) * lo / spritePixels : 0;
    const float uHi = spritePixels > 0 ? (u1 - u0) * hi / spritePixels : 0;
    if (lo + hi > length && lo + hi > 0) { // too small: shrink the borders alike
        // Borders of 20 and 40 in a length of 30 give k = 0.5, so they become 10 and 20. The
        // middle span is then empty and addFill drops it.
        const float k = length / (lo + hi);
        lo *= k;
        hi *= k;
    }
    return {{start, start + lo, start + length - hi, start + length}, {u0, u0 + uLo, u1 - uHi, u1}};
}

void addFill(std::vector<UiFill>& out, const Rect& r, const Texture* texture, UiUv uv, Rgba8 tint) {
    // Written as a negated comparison so that NaN sizes are rejected along with zero and negative
    // ones.
    if (tint.a == 0 || !(r.width > 0) || !(r.height > 0)) return;
    out.push_back({r, texture, uv, tint});
}

void slicedFills(const UiImage& image, const Rect& r, float scale, const Texture* texture, UiUv uv,
                 const SpriteImage& sprite, Rgba8 tint, std::vector<UiFill>& out) {
    const ImageBorder& b = image.border;
    const Slice xs = sliceAxis(r.x, r.width, b.left * scale, b.right * scale, uv.u0, uv.u1, sprite.rect.width * scale);
    const Slice ys = sliceAxis(r.y, r.height, b.bottom * scale, b.top * scale, uv.v0, uv.v1, sprite.rect.height * scale);
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            if (ix == 1 && iy == 1 && !image.fillCenter) continue;
            const Rect part{xs.pos[ix], ys.pos[iy], xs.pos[ix + 1] - xs.pos[ix], ys.pos[iy + 1] - ys.pos[iy]};
            addFill(out, part, texture, {xs.uv[ix], ys.uv[iy], xs.uv[ix + 1], ys.uv[iy + 1]}, tint);
        }
}

void tiledFills(const Rect& r, float scale, const Texture* texture, UiUv uv, const SpriteImage& sprite, Rgba8 tint,
                std::vector<UiFill>& out) {
    const float tw = sprite.rect.width * scale, th = sprite.rect.height * scale;
    // Tiles under one pixel, or NaN, draw nothing. The sizes are the loop steps below, so a zero
    // step would never end.
    if (!(tw >= 1) || !(th >= 1)) return;
    for (float y = r.y; y < r.yMax(); y += th)
        for (float x = r.x; x < r.xMax(); x += tw) {
            // Tiles start at the lower left and the last ones are cut, not squeezed: 40-pixel
            // tiles across 100 pixels give widths 40, 40 and 20, the last with half the u range.
            const float w = std::min(tw, r.xMax() - x), h = std::min(th, r.yMax() - y);
            const UiUv part{uv.u0, uv.v0, uv.u0 + (uv.u1 - uv.u0) * w / tw, uv.v0 + (uv.v1 - uv.v0) * h / th};
            addFill(out, {x, y, w, h}, texture, part, tint);
        }
}

} // namespace

void ImagePainter::fillRect(const UiDrawTarget& target, const Rect& r, const Texture* texture, UiUv uv, Rgba8 tint) {
    if (tint.a == 0 || !(r.width > 0) || !(r.height > 0) || target.raster.clip.empty()) return;
    const Corners c = cornersOf(r, uv, static_cast<float>(target.raster.image->height()));
    // Both triangles share the diagonal from bottom left to top right, and together cover the
    // rect.
    Rasterizer::fillTriangle(target.raster, c.bl, c.br, c.tr, texture, tint, target.test);
    Rasterizer::fillTriangle(target.raster, c.bl, c.tr, c.tl, texture, tint, target.test);
}

// Takes the rect by value because aspect fitting and partial fill change it. The aspect is fitted
// first, so slices, tiles and fill all work inside the fitted rect.
UiFills ImagePainter::imageFills(const UiImage& image, Rect r, float scale) {
    UiFills out;
    const Rgba8 tint = tintOf(image);
    if (tint.a == 0) return out;
    const std::string& address = image.activeSprite();
    std::shared_ptr<const SpriteImage> sprite = address.empty() ? nullptr : SpriteSource::resolve(address);
    UiUv uv;
    const Texture* texture = spriteTexture(sprite, uv);
    if (texture && image.preserveAspect && sprite->rect.width > 0 && sprite->rect.height > 0 && r.height > 0) {
        const float aspect = sprite->rect.width / sprite->rect.height;
        // The rect is too wide for the sprite, so the width shrinks and is centred: a square
        // sprite in 200 by 100 becomes 100 wide, moved right by 50. The other branch does the same
        // with the height.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
        } else {
            const float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
        }
    }
    if (texture && image.type == ImageType::Sliced) {
        slicedFills(image, r, scale, texture, uv, *sprite, tint, out.fills);
    } else if (texture && image.type == ImageType::Tiled) {
        tiledFills(r, scale, texture, uv, *sprite, tint, out.fills);
    } else {
        // Sliced and tiled images without a texture also end up here and draw as one plain
        // rectangle.
        if (image.type == ImageType::Filled) {
            // A fill amount that is not finite counts as full; clamp alone would let NaN through.
            const float fill = std::clamp(std::isfinite(image.fillAmount) ? image.fillAmount : 1.0f, 0.0f, 1.0f);
            if (image.fillMethod == FillMethod::Horizontal) {
                // Rect and uv shrink by the same share, so the picture is cut off from the right
                // (or from the top below) and not squashed.
                r.width *= fill;
                uv.u1 = uv.u0 + (uv.u1 - uv.u0) * fill;
            } else {
                r.height *= fill;
                uv.v1 = uv.v0 + (uv.v1 - uv.v0) * fill;
            }
        }
        addFill(out.fills, r, texture, uv, tint);
    }
    // The fills point into the sprite's texture, so the list must carry the sprite with it.
    if (texture && !out.fills.empty()) out.owner = sprite;
    return out;
}

UiFills ImagePainter::rawImageFills(const RawImage& image, const Rect& r) {
    UiFills out;
    std::shared_ptr<const Texture> texture = image.mainTexture();
    const Rect& q = image.uvRect;
    // The uv rect is passed on unclamped, and a null texture leaves a rectangle of the tint alone.
    addFill(out.fills, r, texture.get(), {q.x, q.y, q.xMax(), q.yMax()}, tintOf(image));
    if (!out.fills.empty()) out.owner = texture;
    return out;
}

void ImagePainter::drawImage(const UiImage& image, Rect r, float scale, const UiDrawTarget& target) {
    // Binding the loop to the fills member keeps the whole temporary alive, its owner included, so
    // the textures last until the loop ends.
    for (const UiFill& f : imageFills(image, r, scale).fills) fill(target, f);
}

void ImagePainter::drawRawImage(const RawImage& image, const Rect& r, const UiDrawTarget& target) {
    for (const UiFill& f : rawImageFills(image, r).fills) fill(target, f);
}

void ImagePainter::markMask(const Mask& mask, const RasterTarget& target) {
    const UiImage* image = mask.image();
    if (!image) return;
    std::shared_ptr<const SpriteImage> sprite = SpriteSource::resolve(image->activeSprite());
    UiUv uv;
    // Without a usable texture, uv keeps its default full range and the triangles are marked with
    // a null texture. Image type, aspect, fill amount and tint play no part in the shape.
    const Texture* texture = spriteTexture(sprite, uv);
    const Rect r = UiTree::screenRect(*mask.gameObject());
    const Corners c = cornersOf(r, uv, static_cast<float>(target.image->height()));
    Rasterizer::markStencil(target, c.bl, c.br, c.tr, texture, mask.alphaCutoff);
    Rasterizer::markStencil(target, c.bl, c.tr, c.tl, texture, mask.alphaCutoff);
}

// Must stay in step with markMask: the sprite, uv and rect are found the same way, and whatever
// else comes to affect the marked shape has to be added to the key too.
void ImagePainter::describeMask(const Mask& mask, float imageHeight, ContentKey& key) {
    const UiImage* image = mask.image();
    // Goes in first so that a mask without an image still leaves its mark in the key.
    key.add(image != nullptr);
    if (!image) return;
    std::shared_ptr<const SpriteImage> sprite = SpriteSource::resolve(image->activeSprite());
    UiUv uv;
    const Texture* texture = spriteTexture(sprite, uv);
    const Rect r = UiTree::screenRect(*mask.gameObject());
    key.add(r.x, r.y, r.width, r.height, imageHeight, mask.alphaCutoff);
    key.add(uv.u0, uv.v0, uv.u1, uv.v1);
    key.addTexture(texture);
}

} // namespace engine
