#include "engine/ui/CanvasPainter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPaintHook.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/SpriteSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Uv {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// A screen rect (pixels, y up) filled with a texture part, or with the tint.
void fillRect(Image& target, const Rect& r, const Texture* texture, Uv uv, Rgba8 tint) {
    if (tint.a == 0 || !(r.width > 0) || !(r.height > 0)) return;
    const float H = static_cast<float>(target.height());
    RasterTarget rt{&target, nullptr, PixelRect{0, 0, target.width(), target.height()}};
    const RasterVertex bl{r.x, H - r.y, uv.u0, uv.v0};
    const RasterVertex br{r.xMax(), H - r.y, uv.u1, uv.v0};
    const RasterVertex tr{r.xMax(), H - r.yMax(), uv.u1, uv.v1};
    const RasterVertex tl{r.x, H - r.yMax(), uv.u0, uv.v1};
    Rasterizer::fillTriangle(rt, bl, br, tr, texture, tint, StencilTest::None);
    Rasterizer::fillTriangle(rt, bl, tr, tl, texture, tint, StencilTest::None);
}

Rgba8 tintOf(const Graphic& g) {
    Color c = g.color;
    c.a = g.effectiveAlpha();
    return toRgba8(c);
}

void drawImage(const UiImage& image, Rect r, Image& target) {
    const Rgba8 tint = tintOf(image);
    if (tint.a == 0) return;
    std::shared_ptr<const SpriteImage> sprite = image.sprite.empty() ? nullptr : SpriteSource::resolve(image.sprite);
    const Texture* texture = sprite && sprite->hasImage() ? sprite->texture.get() : nullptr;
    Uv uv;
    if (texture && texture->width() > 0 && texture->height() > 0) {
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        uv = {sprite->rect.x / tw, sprite->rect.y / th, sprite->rect.xMax() / tw, sprite->rect.yMax() / th};
        if (image.preserveAspect && sprite->rect.width > 0 && sprite->rect.height > 0 && r.height > 0) {
            const float aspect = sprite->rect.width / sprite->rect.height;
            if (r.width / r.height > aspect) {
                const float w = r.height * aspect;
                r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
            } else {
                const float h = r.width / aspect;
                r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
            }
        }
    } else {
        texture = nullptr;
    }
    if (image.type == ImageType::Filled) {
        const float fill = std::clamp(std::isfinite(image.fillAmount) ? image.fillAmount : 1.0f, 0.0f, 1.0f);
        if (image.fillMethod == FillMethod::Horizontal) {
            r.width *= fill;
            uv.u1 = uv.u0 + (uv.u1 - uv.u0) * fill;
        } else {
            r.height *= fill;
            uv.v1 = uv.v0 + (uv.v1 - uv.v0) * fill;
        }
    }
    fillRect(target, r, texture, uv, tint);
}

void drawText(const UiText& text, const Rect& r, float scaleFactor, Image& target) {
    const Rgba8 tint = tintOf(text);
    if (tint.a == 0 || !(text.fontSize > 0)) return;
    if (text.drawWithFont(target, r, scaleFactor, Color{text.color.r, text.color.g, text.color.b, text.effectiveAlpha()}))
        return;
    std::shared_ptr<const Texture> glyphs = text.glyphTexture();
    if (!glyphs) return;
    const float pixel = text.fontSize * scaleFactor / BitmapFont::kLineHeight; // one font pixel
    const float w = static_cast<float>(glyphs->width()) * pixel, h = static_cast<float>(glyphs->height()) * pixel;
    const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
    const float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    // Whole pixels keep the glyphs crisp.
    fillRect(target, Rect{std::round(x), std::round(y), w, h}, glyphs.get(), {}, tint);
}

} // namespace

void CanvasPainter::drawGraphic(const Graphic& graphic, Image& target) {
    const GameObject& go = *graphic.gameObject();
    const Rect r = UiTree::screenRect(go);
    if (auto* image = dynamic_cast<const UiImage*>(&graphic)) {
        drawImage(*image, r, target);
    } else if (auto* text = dynamic_cast<const UiText*>(&graphic)) {
        const Canvas* canvas = UiTree::rootCanvas(go);
        drawText(*text, r, canvas ? canvas->scaleFactor() : 1.0f, target);
    } else {
        graphic.paint(target, r);
    }
}

void CanvasPainter::drawCanvas(const Canvas& canvas, Image& target) {
    UiTree::runLayoutGroups(*canvas.gameObject());
    for (const Graphic* g : UiTree::graphics(canvas)) drawGraphic(*g, target);
}

void CanvasPainter::drawOverlays(World& world, Image& target) {
    for (const Canvas* c : UiTree::rootCanvases(world))
        if (c->renderMode == CanvasRenderMode::ScreenSpaceOverlay || !c->camera()) drawCanvas(*c, target);
}

void CanvasPainter::drawCameraCanvases(World& world, const Camera& camera, Image& target) {
    for (const Canvas* c : UiTree::rootCanvases(world))
        if (c->renderMode == CanvasRenderMode::ScreenSpaceCamera && c->camera() == &camera) drawCanvas(*c, target);
}

void CanvasPainter::install() {
    CanvasPaintHook::install(&CanvasPainter::drawCameraCanvases, &CanvasPainter::drawOverlays);
}

} // namespace engine
