/*
 * Answers where a UI object is and what draws it by walking the object tree anew on each call.
 * Finding the root canvas comes first: it fixes the origin and the pixel scale, and layout then
 * works down from it to the object in canvas units. The graphics and layout passes go the other
 * way, descending from a canvas and skipping inactive objects. Layout groups have to run before
 * rects are read for drawing or ray casts, since layout only reads the transforms as they stand.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {

Canvas* enabledCanvas(const GameObject& go) {
    for (const auto& c : go.components())
        if (auto* canvas = CachedCast::to<Canvas>(c.get()); canvas && canvas->enabled()) return canvas;
    return nullptr;
}

bool hasDisabledCanvas(const GameObject& go) {
    for (const auto& c : go.components())
        if (auto* canvas = CachedCast::to<Canvas>(c.get()); canvas && !canvas->enabled()) return true;
    return false;
}

bool drawsAsOverlay(const Canvas& c) {
    // A canvas that asks for a camera but has none is treated as an overlay, so it sorts with the
    // overlays in rootCanvases.
    return c.renderMode == CanvasRenderMode::ScreenSpaceOverlay || c.camera() == nullptr;
}

void collectGraphics(const GameObject& go, std::vector<Graphic*>& out, bool root) {
    if (!go.activeInHierarchy()) return;
    // A nested object hides its subtree only when it has a disabled canvas and no enabled one
    // beside it. The starting object is exempt, so graphics() doesn't apply this test to the
    // canvas it was given.
    if (!root && !enabledCanvas(go) && hasDisabledCanvas(go)) return;
    for (const auto& c : go.components())
        if (auto* g = CachedCast::to<Graphic>(c.get()); g && g->enabled()) out.push_back(g);
    for (GameObject* child : go.children()) collectGraphics(*child, out, false);
}

// Objects that hold a layout group or a size fitter, parents first.
void collectLayouts(GameObject& go, std::vector<GameObject*>& out) {
    if (!go.activeInHierarchy()) return;
    for (const auto& c : go.components())
        if (CachedCast::to<LayoutGroup>(c.get()) || CachedCast::to<ContentSizeFitter>(c.get())) {
            out.push_back(&go);
            // One entry per object even if it holds both a group and a fitter; runLayoutGroups
            // visits all its components anyway.
            break;
        }
    for (GameObject* child : go.children()) collectLayouts(*child, out);
}

} // namespace

Canvas* UiTree::rootCanvas(const GameObject& object) {
    Canvas* found = nullptr;
    // The loop goes on to the top instead of stopping at the first hit, so an outer canvas
    // replaces a nested one.
    for (const GameObject* go = &object; go; go = go->parent())
        if (Canvas* c = enabledCanvas(*go)) found = c;
    return found;
}

bool UiTree::isRootCanvas(const Canvas& canvas) {
    if (!canvas.enabled()) return false;
    for (const GameObject* go = canvas.gameObject()->parent(); go; go = go->parent())
        if (enabledCanvas(*go)) return false;
    return true;
}

UiLayout UiTree::layout(const GameObject& object) {
    // The recursion ends here. The root's own RectTransform and local scale are ignored: 1920x1080
    // pixels at scale factor 2 become a 960x540 rect at the origin with scale 1.
    if (Canvas* c = enabledCanvas(object); c && isRootCanvas(*c)) {
        const Rect px = c->pixelRect();
        const float s = c->scaleFactor();
        return {Rect{0, 0, px.width / s, px.height / s}, {1, 1}};
    }
    const UiLayout parent = object.parent() ? layout(*object.parent()) : UiLayout{};
    const RectTransform* rt = object.getComponent<RectTransform>();
    if (!rt) return parent;

    const Rect& p = parent.rect;
    const Vec2 s = parent.scale;
    const float ax0 = p.x + p.width * rt->anchorMin.x, ax1 = p.x + p.width * rt->anchorMax.x;
    const float ay0 = p.y + p.height * rt->anchorMin.y, ay1 = p.y + p.height * rt->anchorMax.y;
    const Vec3 own = object.transform().localScale();
    // The anchor span comes from a parent rect that is already scaled, so only sizeDelta needs the
    // parent's scale; the object's own scale applies to the sum. With a parent 200 wide at x 0 and
    // scale 1, anchors 0.25 and 0.75, sizeDelta 20 and own scale 2, the span is 100 and w is (100
    // + 20) * 2 = 240.
    const float w = ((ax1 - ax0) + rt->sizeDelta.x * s.x) * own.x;
    const float h = ((ay1 - ay0) + rt->sizeDelta.y * s.y) * own.y;
    // This is where the pivot lands, and the rect is laid around it, so scaling grows the object
    // about its pivot. In the example above, pivot 0.5 and no offset give px = 100 and a left edge
    // at 100 - 0.5 * 240 = -20.
    const float px = ax0 + (ax1 - ax0) * rt->pivot.x + rt->anchoredPosition.x * s.x;
    const float py = ay0 + (ay1 - ay0) * rt->pivot.y + rt->anchoredPosition.y * s.y;
    return {Rect{px - rt->pivot.x * w, py - rt->pivot.y * h, w, h}, {s.x * own.x, s.y * own.y}};
}

Rect UiTree::screenRect(const GameObject& object) {
    const Rect r = layout(object).rect;
    const Canvas* c = rootCanvas(object);
    // Uses the topmost canvas, the same one layout() measured from; outside every canvas the units
    // pass through unchanged.
    const float s = c ? c->scaleFactor() : 1.0f;
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

std::vector<Canvas*> UiTree::rootCanvases(World& world) {
    std::vector<Canvas*> roots;
    for (Canvas* c : world.findObjectsOfType<Canvas>())
        if (isRootCanvas(*c)) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool ao = drawsAsOverlay(*a), bo = drawsAsOverlay(*b);
        // True when only b is an overlay, which puts camera canvases first whatever their
        // sortingOrder. Equal canvases keep the order the world returned them in, thanks to the
        // stable sort.
        if (ao != bo) return bo;
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

std::vector<Graphic*> UiTree::graphics(const Canvas& canvas) {
    std::vector<Graphic*> out;
    collectGraphics(*canvas.gameObject(), out, true);
    return out;
}

void UiTree::runLayoutGroups(GameObject& root) {
    std::vector<GameObject*> objects;
    collectLayouts(root, objects);
    // Innermost first; on each object the fitter sizes it before its group places the children.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        for (const auto& c : (*it)->components())
            if (auto* f = CachedCast::to<ContentSizeFitter>(c.get())) f->fit();
        for (const auto& c : (*it)->components())
            if (auto* g = CachedCast::to<LayoutGroup>(c.get())) g->layout();
    }
}

void UiTree::runLayoutGroups(World& world) {
    for (Canvas* c : rootCanvases(world)) runLayoutGroups(*c->gameObject());
}

} // namespace engine
