/*
 * Works out the pixels a canvas covers, the factor it scales by and the camera it draws with.
 * scaleFactor hands pixelRect's size to a CanvasScaler, and pixelRect asks targetTexture first, so
 * a canvas shown on a texture scales by that texture's size.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiTree.h"

#include <cmath>

namespace engine {

float Canvas::scaleFactor() const {
    float factor = 1;
    if (const auto* scaler = gameObject()->getComponent<CanvasScaler>()) {
        const Rect px = pixelRect();
        factor = scaler->computeScaleFactor({px.width, px.height});
    } else {
        // A nested canvas takes its parent canvas's factor.
        for (const GameObject* go = gameObject()->parent(); go; go = go->parent())
            if (const auto* parent = go->getComponent<Canvas>(); parent && parent->enabled()) return parent->scaleFactor();
    }
    // A zero, negative, infinite or NaN factor becomes 1, so the result can be divided by.
    return std::isfinite(factor) && factor > 0 ? factor : 1.0f;
}

Rect Canvas::pixelRect() const {
    if (const RenderTexture* texture = targetTexture())
        return {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

const RenderTexture* Canvas::targetTexture() const {
    // An inactive or disabled worldCamera counts as none, which puts the canvas back on the
    // screen's pixels.
    const Camera* cam = renderMode == CanvasRenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    return cam && cam->isActiveAndEnabled() ? cam->targetTexture.get() : nullptr;
}

Camera* Canvas::camera() const {
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
    // An inactive worldCamera gives way to the main camera, which may be null too.
    if (Camera* cam = worldCamera.get(); cam && cam->isActiveAndEnabled()) return cam;
    return Camera::main();
}

void Canvas::forceUpdateCanvases() {
    if (World* world = World::current()) UiTree::runLayoutGroups(*world);
}

} // namespace engine
