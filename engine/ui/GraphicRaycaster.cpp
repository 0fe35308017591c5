#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiClipping.h"
#include "engine/ui/UiTree.h"

#include <algorithm>

namespace engine {

std::vector<UiRaycastResult> GraphicRaycaster::raycast(World& world, PointerEventData& data) {
    std::vector<UiRaycastResult> hits;
    const Vec2 screen = data.position;
    UiTree::runLayoutGroups(world);
    for (Canvas* canvas : UiTree::rootCanvases(world)) {
        const std::vector<Graphic*> graphics = UiTree::graphics(*canvas);
        for (size_t i = 0; i < graphics.size(); ++i) {
            Graphic* g = graphics[i];
            if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
            const GameObject& go = *g->gameObject();
            if (!UiTree::screenRect(go).contains(screen)) continue;
            if (!CanvasGroup::effectiveBlocksRaycasts(go)) continue;
            if (!UiClipping::passes(go, screen)) continue;
            hits.push_back({Handle<GameObject>(g->gameObject()), Handle<Graphic>(g), canvas->sortingOrder,
                            static_cast<int>(i)});
        }
    }
    // Canvases come back to front; reverse to front first, keeping each
    // canvas's own order reversed too.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

} // namespace engine
