/*
 * Sorts canvases into draw passes and draws single graphics by their type. overlayPass and
 * cameraPass choose among the world's root canvases by render mode and camera; the plan functions
 * return such a pass for the caller to run, while the draw functions build the same pass and run
 * it at once. drawGraphic finds a graphic's screen rect and hands it to the matching painter.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPaintHook.h"
#include "engine/render/Image.h"
#include "engine/render/BitmapFont.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImagePainter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/UiCanvasPass.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {

namespace {

Rgba8 tintOf(const Graphic& g) { return toRgba8(g.drawColor()); }

float scaleOf(const GameObject& go) {
    // The scale comes from the root canvas, so graphics under a nested canvas use the root's
    // factor; outside a canvas it is 1.
    const Canvas* canvas = UiTree::rootCanvas(go);
    return canvas ? canvas->scaleFactor() : 1.0f;
}

void drawText(const UiText& text, const Rect& r, float scaleFactor, const UiDrawTarget& target) {
    const Rgba8 tint = tintOf(text);
    if (tint.a == 0 || !(text.fontSize > 0)) return;
    // The text's own font is tried first, and the bitmap glyphs below are used only when this
    // returns false. Alpha is the effective one, not color.a.
    if (text.drawWithFont(target, r, scaleFactor, Color{text.color.r, text.color.g, text.color.b, text.effectiveAlpha()}))
        return;
    std::shared_ptr<const Texture> glyphs = text.glyphTexture();
    if (!glyphs) return;
    // With fontSize at twice kLineHeight and a scale factor of 1, each glyph texel covers 2 by 2
    // pixels.
    const float pixel = text.fontSize * scaleFactor / BitmapFont::kLineHeight; // one font pixel
    const float w = static_cast<float>(glyphs->width()) * pixel, h = static_cast<float>(glyphs->height()) * pixel;
    // Alignment counts along rows of three: value 5 gives column 2 and row 1, so the text ends at
    // the right edge, centred vertically. Row 0 hangs from yMax and row 2 stands on y.
    const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
    const float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    // Whole pixels keep the glyphs crisp.
    ImagePainter::fillRect(target, Rect{std::round(x), std::round(y), w, h}, glyphs.get(), {}, tint);
}

std::unique_ptr<UiCanvasPass> overlayPass(World& world, Image& target) {
    auto pass = std::make_unique<UiCanvasPass>(target);
    // A camera canvas whose camera() is null matches no camera in cameraPass, so it is taken in
    // here.
    for (const Canvas* c : UiTree::rootCanvases(world))
        if (c->renderMode == CanvasRenderMode::ScreenSpaceOverlay || !c->camera()) pass->addCanvas(*c);
    return pass;
}

std::unique_ptr<UiCanvasPass> cameraPass(World& world, const Camera& camera, Image& target) {
    auto pass = std::make_unique<UiCanvasPass>(target);
    // camera() falls back to the main camera, so canvases without an active worldCamera join the
    // main camera's pass.
    for (const Canvas* c : UiTree::rootCanvases(world))
        if (c->renderMode == CanvasRenderMode::ScreenSpaceCamera && c->camera() == &camera) pass->addCanvas(*c);
    return pass;
}

} // namespace

void CanvasPainter::drawGraphic(const Graphic& graphic, Image& target) {
    // A clip of the whole image and no stencil is also what lets the last branch of the other
    // overload paint.
    drawGraphic(graphic, UiDrawTarget{RasterTarget{&target, nullptr, PixelRect{0, 0, target.width(), target.height()}}});
}

void CanvasPainter::drawGraphic(const Graphic& graphic, const UiDrawTarget& target) {
    const GameObject& go = *graphic.gameObject();
    const Rect r = UiTree::screenRect(go);
    if (auto* image = CachedCast::to<UiImage>(&graphic)) {
        ImagePainter::drawImage(*image, r, scaleOf(go), target);
    } else if (auto* raw = CachedCast::to<RawImage>(&graphic)) {
        ImagePainter::drawRawImage(*raw, r, target);
    } else if (auto* text = CachedCast::to<UiText>(&graphic)) {
        drawText(*text, r, scaleOf(go), target);
    } else if (target.raster.stencil == nullptr && target.raster.clip == PixelRect{0, 0, target.raster.image->width(), target.raster.image->height()}) {
        // paint gets the bare image and no clip or stencil, so it runs only when neither would
        // restrict it; under a mask such a graphic is not drawn.
        graphic.paint(*target.raster.image, r);
    }
}

void CanvasPainter::drawCanvas(const Canvas& canvas, Image& target) {
    // Draws this canvas alone, whatever its render mode or camera.
    UiCanvasPass pass(target);
    pass.addCanvas(canvas);
    pass.drawAll();
}

std::unique_ptr<CanvasPass> CanvasPainter::planOverlays(World& world, Image& target) { return overlayPass(world, target); }

std::unique_ptr<CanvasPass> CanvasPainter::planCameraCanvases(World& world, const Camera& camera, Image& target) {
    return cameraPass(world, camera, target);
}

void CanvasPainter::drawOverlays(World& world, Image& target) { overlayPass(world, target)->drawAll(); }

void CanvasPainter::drawCameraCanvases(World& world, const Camera& camera, Image& target) {
    cameraPass(world, camera, target)->drawAll();
}

void CanvasPainter::install() {
    CanvasPaintHook::install(&CanvasPainter::planCameraCanvases, &CanvasPainter::planOverlays);
}

} // namespace engine
