/*
 * Answers questions about a laid-out rect through UiTree and caches nothing here, so results
 * follow the current layout. Screen pixels are the common ground for hit tests and world
 * positions.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

#include <cmath>

namespace engine {

Canvas* RectTransform::canvas() const {
    for (const GameObject* go = gameObject(); go; go = go->parent())
        for (const auto& c : go->components())
            if (auto* canvas = CachedCast::to<Canvas>(c.get()); canvas && canvas->enabled()) return canvas;
    return nullptr;
}

Rect RectTransform::canvasRect() const { return UiTree::layout(*gameObject()).rect; }

Rect RectTransform::screenRect() const { return UiTree::screenRect(*gameObject()); }

bool RectTransform::containsScreenPoint(Vec2 screen) const { return screenRect().contains(screen); }

Vec3 RectTransform::worldPivot() const {
    const Rect r = screenRect();
    const Vec3 screen{r.x + r.width * pivot.x, r.y + r.height * pivot.y, 0};
    const Canvas* root = UiTree::rootCanvas(*gameObject());
    if (!root || root->renderMode == CanvasRenderMode::ScreenSpaceOverlay) return screen;
    const Camera* cam = root->camera();
    // Without a camera the pixel position is returned, as for an overlay canvas.
    if (!cam) return screen;
    return cam->screenToWorldPoint({screen.x, screen.y, root->planeDistance});
}

Vec2 RectTransform::size() const { return canvasRect().size(); }

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) return;
    if (!std::isfinite(size)) return;
    UiLayout parent = gameObject()->parent() ? UiTree::layout(*gameObject()->parent()) : UiLayout{};
    const float scale = axis == 0 ? parent.scale.x : parent.scale.y;
    const float parentSize = (axis == 0 ? parent.rect.width : parent.rect.height) / (scale != 0 ? scale : 1.0f);
    const float span = axis == 0 ? anchorMax.x - anchorMin.x : anchorMax.y - anchorMin.y;
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size - parentSize * span;
}

} // namespace engine
