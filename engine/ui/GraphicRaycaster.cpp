/*
 * Finds the graphics under a point, front first. A canvas's graphics are walked in draw order and
 * the hits reversed at the end; the root canvases are then taken from last to first and their
 * lists joined. The layout groups run before any rect is read, so the hits match the current
 * layout, and nothing is kept between calls.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiClipping.h"
#include "engine/ui/UiTree.h"

#include <algorithm>

namespace engine {

std::vector<UiRaycastResult> GraphicRaycaster::raycastCanvas(Canvas& canvas, Vec2 point) {
    std::vector<UiRaycastResult> hits;
    const std::vector<Graphic*> graphics = UiTree::graphics(canvas);
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        const GameObject& go = *g->gameObject();
        if (!UiTree::screenRect(go).contains(point)) continue;
        if (!CanvasGroup::effectiveBlocksRaycasts(go)) continue;
        if (!UiClipping::passes(go, point)) continue;
        // The index is taken before the reversal, so within one canvas a higher number means
        // nearer the front.
        hits.push_back({Handle<GameObject>(g->gameObject()), Handle<Graphic>(g), canvas.sortingOrder, static_cast<int>(i)});
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::vector<UiRaycastResult> GraphicRaycaster::raycast(World& world, PointerEventData& data) {
    std::vector<UiRaycastResult> hits;
    UiTree::runLayoutGroups(world);
    const std::vector<Canvas*> canvases = UiTree::rootCanvases(world);
    // Front canvases first; each canvas's own hits come front first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if ((*it)->targetTexture()) continue;
        std::vector<UiRaycastResult> own = raycastCanvas(**it, data.position);
        hits.insert(hits.end(), own.begin(), own.end());
    }
    return hits;
}

} // namespace engine
