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
#include "engine/ui/ImagePainter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/SoftMaskLayer.h"
#include "engine/ui/UiClipping.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

Rgba8 tintOf(const Graphic& g) { return toRgba8(g.drawColor()); }

float scaleOf(const GameObject& go) {
    const Canvas* canvas = UiTree::rootCanvas(go);
    return canvas ? canvas->scaleFactor() : 1.0f;
}

bool hiddenMaskGraphic(const Graphic& g) {
    const Mask* m = g.gameObject()->getComponent<Mask>();
    const SoftMask* soft = g.gameObject()->getComponent<SoftMask>();
    return (m && m->isActiveAndEnabled() && !m->showMaskGraphic) ||
           (soft && soft->isActiveAndEnabled() && !soft->showMaskGraphic);
}

// Screen rect (y up) to the pixel rows and columns whose centres it covers.
PixelRect pixelsOf(const Rect& r, const Image& target) {
    const float H = static_cast<float>(target.height());
    auto edge = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    PixelRect p{edge(r.x), edge(H - r.yMax()), edge(r.xMax()), edge(H - r.y)};
    p.x0 = std::max(p.x0, 0);
    p.y0 = std::max(p.y0, 0);
    p.x1 = std::min(p.x1, target.width());
    p.y1 = std::min(p.y1, target.height());
    return p;
}

// Stencils for the mask sets met while drawing one canvas.
class StencilCache {
public:
    explicit StencilCache(Image& target) : target_(target) {}
    std::vector<uint8_t>* stencilFor(const std::vector<const Mask*>& shapes) {
        for (auto& [key, stencil] : entries_)
            if (key == shapes) return &stencil;
        const size_t size = static_cast<size_t>(target_.width()) * static_cast<size_t>(target_.height());
        std::vector<uint8_t> stencil;
        for (const Mask* m : shapes) {
            std::vector<uint8_t> one(size, 0);
            RasterTarget rt{&target_, &one, PixelRect{0, 0, target_.width(), target_.height()}};
            ImagePainter::markMask(*m, rt);
            if (stencil.empty()) stencil = std::move(one);
            else
                for (size_t i = 0; i < size; ++i) stencil[i] = stencil[i] && one[i];
        }
        entries_.emplace_back(shapes, std::move(stencil));
        return &entries_.back().second;
    }

private:
    Image& target_;
    std::vector<std::pair<std::vector<const Mask*>, std::vector<uint8_t>>> entries_;
};

void drawText(const UiText& text, const Rect& r, float scaleFactor, const UiDrawTarget& target) {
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
    ImagePainter::fillRect(target, Rect{std::round(x), std::round(y), w, h}, glyphs.get(), {}, tint);
}

} // namespace

void CanvasPainter::drawGraphic(const Graphic& graphic, Image& target) {
    drawGraphic(graphic, UiDrawTarget{RasterTarget{&target, nullptr, PixelRect{0, 0, target.width(), target.height()}}});
}

void CanvasPainter::drawGraphic(const Graphic& graphic, const UiDrawTarget& target) {
    const GameObject& go = *graphic.gameObject();
    const Rect r = UiTree::screenRect(go);
    if (auto* image = dynamic_cast<const UiImage*>(&graphic)) {
        ImagePainter::drawImage(*image, r, scaleOf(go), target);
    } else if (auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        ImagePainter::drawRawImage(*raw, r, target);
    } else if (auto* text = dynamic_cast<const UiText*>(&graphic)) {
        drawText(*text, r, scaleOf(go), target);
    } else if (target.raster.stencil == nullptr && target.raster.clip == PixelRect{0, 0, target.raster.image->width(), target.raster.image->height()}) {
        graphic.paint(*target.raster.image, r);
    }
}

void CanvasPainter::drawCanvas(const Canvas& canvas, Image& target) {
    UiTree::runLayoutGroups(*canvas.gameObject());
    StencilCache stencils(target);
    const PixelRect full{0, 0, target.width(), target.height()};
    // A soft mask's children go to a layer laid over the frame after them.
    std::optional<SoftMaskLayer> layer;
    const SoftMask* open = nullptr;
    for (const Graphic* g : UiTree::graphics(canvas)) {
        if (hiddenMaskGraphic(*g)) continue;
        const SoftMask* soft = SoftMaskLayer::maskOf(*g->gameObject());
        if (open && soft != open) {
            layer->composite(*open, target);
            open = nullptr;
        }
        if (soft && !open) {
            if (!layer) layer.emplace(target);
            open = soft;
        }
        Image& into = open ? layer->image() : target;
        const UiClip clip = UiClipping::clipOf(*g->gameObject());
        UiDrawTarget t{RasterTarget{&into, nullptr, clip.clipped ? pixelsOf(clip.rect, target) : full}};
        if (t.raster.clip.empty()) continue;
        if (!clip.shapes.empty()) {
            t.raster.stencil = stencils.stencilFor(clip.shapes);
            t.test = StencilTest::Inside;
        }
        drawGraphic(*g, t);
    }
    if (open) layer->composite(*open, target);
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
