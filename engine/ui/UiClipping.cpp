/*
 * Collects the masks between a UI object and its root canvas into one UiClip: a single intersected
 * screen rect plus the masks whose sprite shape has to be tested as well. Drawing and ray casts
 * share this walk and differ only in where it starts, clipOf at the parent and passes at the
 * object itself. The walk works in screen pixels with y up, and keeps nothing between calls, so a
 * clip describes the tree as it was when asked for.
 */
#include "engine/ui/UiClipping.h"

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTree.h"

#include <algorithm>

namespace engine {

namespace {

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The rect means nothing until clipped is set, so the first mask replaces it and later ones can
// only shrink it.
void limit(UiClip& clip, const Rect& r) {
    clip.rect = clip.clipped ? intersect(clip.rect, r) : r;
    clip.clipped = true;
}

// Null means the mask has no sprite shape, whatever the reason (no image, no address, nothing
// resolved, no pixels); callers then treat it as a plain rect mask.
std::shared_ptr<const SpriteImage> maskSprite(const Mask& mask) {
    const UiImage* image = mask.image();
    if (!image || image->activeSprite().empty()) return nullptr;
    std::shared_ptr<const SpriteImage> sprite = SpriteSource::resolve(image->activeSprite());
    return sprite && sprite->hasImage() ? sprite : nullptr;
}

// Adds the masks on one object to the clip.
void addMasksOf(const GameObject& go, UiClip& clip) {
    for (const auto& c : go.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* rm = CachedCast::to<RectMask2D>(c.get())) {
            const Rect r = UiTree::screenRect(go);
            const Canvas* canvas = UiTree::rootCanvas(go);
            const float s = canvas ? canvas->scaleFactor() : 1.0f;
            const ImageBorder& p = rm->padding;
            // Padding is in canvas units and the rect in pixels, hence the factor: at scale 2,
            // left 5 and right 10 turn a 100 pixel width into 70, starting 10 pixels further
            // right. Padding larger than the rect leaves zero size, which hides everything.
            limit(clip, {r.x + p.left * s, r.y + p.bottom * s, std::max(0.0f, r.width - (p.left + p.right) * s),
                         std::max(0.0f, r.height - (p.bottom + p.top) * s)});
        } else if (CachedCast::to<SoftMask>(c.get())) {
            // Only the rect counts here; the mask is not added to shapes, so its sprite's alpha
            // never stops a ray cast.
            limit(clip, UiTree::screenRect(go));
        } else if (auto* m = CachedCast::to<Mask>(c.get())) {
            limit(clip, UiTree::screenRect(go));
            if (maskSprite(*m)) clip.shapes.push_back(m);
        }
    }
}

// The masks from the root canvas down to the object, outermost first, so
// nested shapes stack in order.
void addMasksDownTo(const GameObject* go, UiClip& clip) {
    if (!go) return;
    const Canvas* c = go->getComponent<Canvas>();
    // Recursing before adding this object's own masks is what gives the outermost-first order. The
    // root canvas ends the climb, so masks above it have no effect.
    if (!c || !UiTree::isRootCanvas(*c)) addMasksDownTo(go->parent(), clip);
    addMasksOf(*go, clip);
}

UiClip walk(const GameObject* from) {
    UiClip clip;
    addMasksDownTo(from, clip);
    return clip;
}

} // namespace

UiClip UiClipping::clipOf(const GameObject& object) { return walk(object.parent()); }

bool UiClipping::passes(const GameObject& object, Vec2 screen) {
    const UiClip clip = walk(&object);
    if (clip.clipped && !clip.rect.contains(screen)) return false;
    return std::all_of(clip.shapes.begin(), clip.shapes.end(),
                       [&](const Mask* m) { return shapeContains(*m, screen); });
}

bool UiClipping::shapeContains(const Mask& mask, Vec2 screen) {
    const Rect r = UiTree::screenRect(*mask.gameObject());
    if (!r.contains(screen)) return false;
    std::shared_ptr<const SpriteImage> sprite = maskSprite(mask);
    // The comparison is strict: with a cutoff of 0, a fully transparent texel is still outside the
    // shape.
    return !sprite || spriteAlphaAt(*sprite, r, screen) > mask.alphaCutoff;
}

float UiClipping::spriteAlphaAt(const SpriteImage& sprite, const Rect& r, Vec2 screen) {
    // Written as !(x > 0) so that a NaN size is caught along with zero and negative ones before
    // the division. Without usable pixels or area the sprite counts as opaque.
    if (!sprite.hasImage() || !(r.width > 0) || !(r.height > 0)) return 1;
    const Image& pixels = sprite.texture->image();
    const float u = (screen.x - r.x) / r.width, v = (screen.y - r.y) / r.height;
    // The sprite may be a part of a larger texture: with rect.x 32, width 16 and u 0.5 this reads
    // column 40. The clamp keeps the index inside the texture when the point lies on or beyond the
    // rect's edge.
    const int tx = std::clamp(static_cast<int>(sprite.rect.x + u * sprite.rect.width), 0, pixels.width() - 1);
    const int ty = std::clamp(static_cast<int>(sprite.rect.y + v * sprite.rect.height), 0, pixels.height() - 1);
    return static_cast<float>(pixels.pixelFromBottom(tx, ty).a) / 255.0f;
}

} // namespace engine
