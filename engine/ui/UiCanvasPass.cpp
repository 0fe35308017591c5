/*
 * Plans what a set of canvases will paint, then paints it on request in bands or whole. addCanvas
 * filters the graphics and appends to planned_ and draws_ together, so one index names the same
 * draw in both. prepare must run after planning and before draw, because it builds the mask
 * stencils that draw reads. draw then fills rectangles, hands a graphic to the painter, or paints
 * a soft-masked group into its canvas's layer and composites it. describe puts the inputs of one
 * draw into a content key, or marks them unknown.
 */
#include "engine/ui/UiCanvasPass.h"

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/render/ContentKey.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Graphic.h"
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
#include <mutex>
#include <utility>

namespace engine {

namespace {

// A mask hides its own graphic only while it is active and enabled. With both kinds on one object,
// either is enough to hide it.
bool maskGraphicHidden(const Graphic& g) {
    const Mask* m = g.gameObject()->getComponent<Mask>();
    const SoftMask* soft = g.gameObject()->getComponent<SoftMask>();
    return (m && m->isActiveAndEnabled() && !m->showMaskGraphic) ||
           (soft && soft->isActiveAndEnabled() && !soft->showMaskGraphic);
}

float canvasScale(const GameObject& go) {
    const Canvas* canvas = UiTree::rootCanvas(go);
    return canvas ? canvas->scaleFactor() : 1.0f;
}

// Screen rect (y up) to the pixel rows and columns whose centres it covers.
PixelRect clipPixels(const Rect& r, const Image& target) {
    const float H = static_cast<float>(target.height());
    // A pixel counts when its centre is at or past the edge: 10.5 gives 10, while 10.6 gives 11.
    // Both sides round alike, so adjoining rects neither share a pixel nor leave one out.
    auto edge = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    PixelRect p{edge(r.x), edge(H - r.yMax()), edge(r.xMax()), edge(H - r.y)};
    p.x0 = std::max(p.x0, 0);
    p.y0 = std::max(p.y0, 0);
    p.x1 = std::min(p.x1, target.width());
    p.y1 = std::min(p.y1, target.height());
    return p;
}

// Rects that do not meet give an inverted result, so draw tests empty() before painting.
PixelRect meetRects(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// A pixel edge, kept inside the clip's span before the conversion.
int pixelEdge(double v, int lo, int hi) { return static_cast<int>(std::clamp<double>(v, lo, hi)); }

// The fill's rectangle in target pixels (y down), as the painter's corners
// place it: the pixels it may touch, and those whose centres lie inside.
void pixelsOfFill(const Rect& r, float height, const PixelRect& clip, PixelRect& box, PixelRect& inside) {
    // For a rect spanning 2.6 to 5.4 across, box runs from 2 to 6, every pixel touched, and inside
    // from 3 to 5, since the centres 2.5 and 5.5 lie outside it.
    const double left = r.x, right = r.xMax();
    const double top = height - r.yMax(), bottom = height - r.y;
    // Clamping needs x0 <= x1 and y0 <= y1 in the clip, which holds because addCanvas drops
    // members whose clip is empty.
    box = {pixelEdge(std::floor(left), clip.x0, clip.x1), pixelEdge(std::floor(top), clip.y0, clip.y1),
           pixelEdge(std::ceil(right), clip.x0, clip.x1), pixelEdge(std::ceil(bottom), clip.y0, clip.y1)};
    // A centre lying exactly on a side is left out of inside: a left edge at 2.5 gives ceil(2.016)
    // = 3. Inside therefore never claims a pixel whose coverage hangs on rounding.
    constexpr double kMargin = 1.0 / 64; // off centres on the sides
    inside = {pixelEdge(std::ceil(left - 0.5 + kMargin), clip.x0, clip.x1), pixelEdge(std::ceil(top - 0.5 + kMargin), clip.y0, clip.y1),
              pixelEdge(std::floor(right - 0.5 - kMargin) + 1, clip.x0, clip.x1),
              pixelEdge(std::floor(bottom - 0.5 - kMargin) + 1, clip.y0, clip.y1)};
}

// Whether the fill sets every pixel it covers to an opaque colour.
bool opaqueFill(const UiFill& fill, const Image& target) {
    // A copy, because asFill may change the tint when it folds a one-colour texture into it.
    Rgba8 tint = fill.tint;
    const Texture* texture = fill.texture && !fill.texture->image().empty() ? fill.texture : nullptr;
    // The target's own pixels change as the pass draws, so their opacity at planning time proves
    // nothing.
    if (texture && &texture->image() == &target) return false;
    if (texture && Rasterizer::asFill(texture, tint)) texture = nullptr;
    // The texel scan comes last, so it runs only when the tint is opaque and the texture is not
    // already known to be.
    return tint.a == 255 && (!texture || texture->knownOpaque() || CanvasPass::opaqueTexels(texture->image()));
}

// Whether the fill draws one colour (no texture, or one of a single colour).
bool solidFill(const UiFill& fill, const Image& target, Rgba8& colour) {
    colour = fill.tint;
    const Texture* texture = fill.texture && !fill.texture->image().empty() ? fill.texture : nullptr;
    return !texture || (&texture->image() != &target && Rasterizer::asFill(texture, colour));
}

} // namespace

UiCanvasPass::UiCanvasPass(Image& target) : target_(target) {}

UiCanvasPass::~UiCanvasPass() = default;

void UiCanvasPass::addCanvas(const Canvas& canvas) {
    // Must come first: the rects read below, and the fills resolved from them, are fixed at
    // planning time.
    UiTree::runLayoutGroups(*canvas.gameObject());
    const size_t canvasIndex = canvases_++;
    const PixelRect full{0, 0, target_.width(), target_.height()};
    for (const Graphic* g : UiTree::graphics(canvas)) {
        if (maskGraphicHidden(*g)) continue;
        const UiClip clip = UiClipping::clipOf(*g->gameObject());
        Member member{g, clip.clipped ? clipPixels(clip.rect, target_) : full, clip.shapes};
        if (member.clip.empty()) continue;
        if (const SoftMask* soft = SoftMaskLayer::maskOf(*g->gameObject())) {
            // The graphics under one soft mask in a row share its layer.
            if (planned_.empty() || planned_.back().soft != soft || planned_.back().canvas != canvasIndex) {
                Planned group;
                group.soft = soft;
                group.canvas = canvasIndex;
                planned_.push_back(std::move(group));
                Draw draw;
                // composite works on the mask's whole rect whatever clip draw is given, so the
                // group takes the full target as its box and is not split into bands.
                draw.box = full;
                draw.banded = false;
                draws_.push_back(draw);
            }
            planned_.back().members.push_back(std::move(member));
            continue;
        }
        planGraphic(*g, std::move(member), canvasIndex);
    }
}

void UiCanvasPass::planGraphic(const Graphic& graphic, Member member, size_t canvas) {
    Planned planned;
    planned.canvas = canvas;
    Draw draw;
    const GameObject& go = *graphic.gameObject();
    const auto* image = CachedCast::to<UiImage>(&graphic);
    const auto* raw = image ? nullptr : CachedCast::to<RawImage>(&graphic);
    if (image || raw) {
        const Rect r = UiTree::screenRect(go);
        planned.fills = image ? ImagePainter::imageFills(*image, r, canvasScale(go)) : ImagePainter::rawImageFills(*raw, r);
        // A texture of clear texels draws nothing.
        std::erase_if(planned.fills.fills, [&](const UiFill& f) {
            Rgba8 tint = f.tint;
            return f.texture && &f.texture->image() != &target_ && Rasterizer::asFill(f.texture, tint) && tint.a == 0;
        });
        const float height = static_cast<float>(target_.height());
        // Starts inverted so that the min and max below can grow it from nothing. If no fill
        // touches the clip it stays empty and the graphic is not planned.
        draw.box = {member.clip.x1, member.clip.y1, member.clip.x0, member.clip.y0};
        for (const UiFill& f : planned.fills.fills) {
            PixelRect box, inside;
            pixelsOfFill(f.rect, height, member.clip, box, inside);
            if (box.empty()) continue;
            draw.box = {std::min(draw.box.x0, box.x0), std::min(draw.box.y0, box.y0), std::max(draw.box.x1, box.x1),
                        std::max(draw.box.y1, box.y1)};
            draw.readsTarget = draw.readsTarget || (f.texture && &f.texture->image() == &target_);
            // Opaque and solid are claimed only for a lone fill without mask shapes. Several fills
            // may leave gaps within their common box, and a stencil may leave pixels untouched.
            if (planned.fills.fills.size() != 1 || !member.shapes.empty()) continue;
            if (opaqueFill(f, target_)) draw.opaque = inside;
            // Solid speaks for the whole box, so edge pixels that are touched but not surely
            // covered rule it out: a box of 2 to 6 with an inside of 3 to 5 does not qualify.
            draw.solid = inside == box && solidFill(f, target_, draw.colour);
        }
        if (draw.box.empty()) return;
        // A null graphic is how draw and describe recognise a plan made of resolved fills.
        member.graphic = nullptr;
    } else if (const auto* text = CachedCast::to<UiText>(&graphic)) {
        // Written as a negated comparison so that a NaN font size is dropped as well.
        if (toRgba8(text->drawColor()).a == 0 || !(text->fontSize > 0)) return;
        // The text engine keeps to the rect unless the text overflows; the
        // bitmap font's picture may reach past it.
        draw.box = member.clip;
        if (text->overflow != TextOverflow::Overflow && text->settings(canvasScale(go)).font) {
            const Rect r = UiTree::screenRect(go);
            PixelRect box, inside;
            pixelsOfFill(r, static_cast<float>(target_.height()), member.clip, box, inside);
            if (box.empty()) return;
            // A pixel more each way: the text engine rounds the rect its own way.
            draw.box = meetRects({box.x0 - 1, box.y0 - 1, box.x1 + 1, box.y1 + 1}, member.clip);
        }
        planned.text = true;
    } else {
        // Graphics of modules above ui paint the whole target, unmasked,
        // within the bounds they give.
        if (!member.shapes.empty() || !(member.clip == PixelRect{0, 0, target_.width(), target_.height()})) return;
        draw.box = member.clip;
        draw.banded = false;
        // When paintBounds gives no bounds, the box stays the whole target.
        if (Rect bounds; graphic.paintBounds(UiTree::screenRect(go), bounds)) {
            if (!(bounds.width > 0) || !(bounds.height > 0)) return;
            PixelRect box, inside;
            pixelsOfFill(bounds, static_cast<float>(target_.height()), member.clip, box, inside);
            if (box.empty()) return;
            draw.box = meetRects({box.x0 - 1, box.y0 - 1, box.x1 + 1, box.y1 + 1}, member.clip);
        }
    }
    // Both lists grow here, after all the early returns, so their indices stay matched.
    planned.what = std::move(member);
    planned_.push_back(std::move(planned));
    draws_.push_back(draw);
}

// Stencils are cached by the exact list of masks, so graphics under the same masks share one
// buffer of a byte per target pixel.
std::vector<uint8_t>* UiCanvasPass::stencilFor(const std::vector<const Mask*>& shapes) {
    for (auto& [key, stencil] : stencils_)
        if (key == shapes) return stencil.get();
    const size_t size = static_cast<size_t>(target_.width()) * static_cast<size_t>(target_.height());
    auto stencil = std::make_unique<std::vector<uint8_t>>();
    for (const Mask* m : shapes) {
        std::vector<uint8_t> one(size, 0);
        const RasterTarget rt{&target_, &one, PixelRect{0, 0, target_.width(), target_.height()}};
        // Each mask is marked in a buffer of its own and then combined, so nested masks intersect:
        // a pixel set in the first but clear in the second ends up clear.
        ImagePainter::markMask(*m, rt);
        if (stencil->empty()) *stencil = std::move(one);
        else
            for (size_t i = 0; i < size; ++i) (*stencil)[i] = (*stencil)[i] && one[i];
    }
    // Members keep raw pointers to these buffers. Each buffer is held through a unique_ptr, so its
    // address survives the list growing.
    stencils_.emplace_back(shapes, std::move(stencil));
    return stencils_.back().second.get();
}

// Stencils are built ahead of drawing because stencilFor appends to a shared list, while draw may
// run for several bands at once.
void UiCanvasPass::prepare() {
    auto prepareMember = [&](Member& m) {
        if (!m.shapes.empty()) m.stencil = stencilFor(m.shapes);
    };
    for (size_t i = 0; i < planned_.size(); ++i) {
        // Skips must be decided before this point. A masked draw skipped here and enabled later
        // would have no stencil and would paint unmasked.
        if (draws_[i].skipped) continue;
        prepareMember(planned_[i].what);
        for (Member& m : planned_[i].members) prepareMember(m);
    }
}

UiDrawTarget UiCanvasPass::targetOf(const Member& member, Image& into, const PixelRect& clip) const {
    // The image is either the target or a soft-mask layer of the same size, so clips and stencils
    // made for the target fit both.
    UiDrawTarget t{RasterTarget{&into, nullptr, meetRects(member.clip, clip)}};
    if (member.stencil) {
        t.raster.stencil = member.stencil;
        t.test = StencilTest::Inside;
    }
    return t;
}

void UiCanvasPass::draw(size_t index, const PixelRect& clip) {
    Planned& p = planned_[index];
    if (p.soft) {
        if (layers_.size() <= p.canvas) layers_.resize(p.canvas + 1);
        if (!layers_[p.canvas]) layers_[p.canvas] = std::make_unique<SoftMaskLayer>(target_);
        SoftMaskLayer& layer = *layers_[p.canvas];
        for (const Member& m : p.members) {
            const UiDrawTarget t = targetOf(m, layer.image(), clip);
            if (!t.raster.clip.empty()) CanvasPainter::drawGraphic(*m.graphic, t);
        }
        // Runs once all members are in the layer, so overlapping children fade as one picture and
        // not each on its own.
        layer.composite(*p.soft, target_);
        return;
    }
    const UiDrawTarget t = targetOf(p.what, target_, clip);
    if (t.raster.clip.empty()) return;
    if (p.text) {
        // Texts share caches (layouts, glyphs): one band at a time draws them.
        static std::mutex textLock;
        const std::lock_guard<std::mutex> lock(textLock);
        CanvasPainter::drawGraphic(*p.what.graphic, t);
        return;
    }
    if (p.what.graphic) {
        CanvasPainter::drawGraphic(*p.what.graphic, t);
        return;
    }
    // Fills go down in list order, a later one over an earlier one.
    for (const UiFill& f : p.fills.fills) ImagePainter::fill(t, f);
}

void UiCanvasPass::describeMember(const Member& member, ContentKey& key) const {
    key.add(member.clip);
    // The count goes in ahead of the masks, so lists of different lengths do not run together in
    // the key.
    key.add(member.shapes.size());
    for (const Mask* shape : member.shapes) ImagePainter::describeMask(*shape, static_cast<float>(target_.height()), key);
}

void UiCanvasPass::describe(size_t index, ContentKey& key) const {
    const Planned& p = planned_[index];
    if (p.soft) {
        // The picture depends on all the members and on the coverage of each enclosing soft mask,
        // none of which is gathered here, so the group offers no comparable key.
        key.unknown();
        return;
    }
    describeMember(p.what, key);
    if (p.text) {
        const auto* text = CachedCast::to<UiText>(p.what.graphic);
        if (!text) {
            key.unknown();
            return;
        }
        const GameObject& go = *text->gameObject();
        const Rect r = UiTree::screenRect(go);
        // The scale goes into the key because the text settings are derived from it: the same
        // fields at another scale can draw differently.
        const float scale = canvasScale(go);
        key.add(r.x, r.y, r.width, r.height, scale);
        const Color colour = text->drawColor();
        key.add(colour.r, colour.g, colour.b, colour.a, text->effectiveAlpha());
        // The cast keeps just the TextFields part, leaving out the rest of the component; the
        // colour, alpha and rect it draws with are added separately.
        key.keep(static_cast<const TextFields&>(*text));
        const TextSettings settings = text->settings(scale);
        key.keep(settings.font);
        key.addText(settings.language);
        return;
    }
    if (p.what.graphic) { // painted by a module above ui
        key.unknown();
        return;
    }
    key.add(p.fills.fills.size());
    for (const UiFill& f : p.fills.fills) {
        key.add(f.rect.x, f.rect.y, f.rect.width, f.rect.height);
        const float H = static_cast<float>(target_.height());
        // The shown area is given in target pixels with y down, so its top is H - yMax: with a
        // height of 100, a rect from y 10 to 30 becomes 70 to 90.
        key.addTextureShown(f.texture, {f.rect.x, H - f.rect.yMax(), f.rect.xMax(), H - f.rect.y}, {f.uv.u0, f.uv.v0, f.uv.u1, f.uv.v1});
        key.add(f.uv.u0, f.uv.v0, f.uv.u1, f.uv.v1);
        key.add(f.tint);
    }
}

void UiCanvasPass::drawAll() {
    prepare();
    const PixelRect full{0, 0, target_.width(), target_.height()};
    // Index order is drawing order, so later graphics land on top of earlier ones.
    for (size_t i = 0; i < draws_.size(); ++i)
        if (!draws_[i].skipped) draw(i, full);
}

} // namespace engine
