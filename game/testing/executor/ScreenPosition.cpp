/*
 * Chooses the projection by how the object is drawn. In of(), a UI element without a canvas, or
 * whose canvas has no camera, falls through to the main camera like any scene object. The two
 * public methods can give different points for one element, since of() starts from the pivot and
 * touchPoint() from the centre of the rect.
 */
#include "game/testing/executor/ScreenPosition.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics3D.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game::testing {

namespace {

// A canvas drawn into a texture is seen through the mesh that shows it.
engine::Vec2 throughTexture(const engine::GameObject& object, const engine::Canvas& canvas, engine::Vec2 pixel) {
    // When no screen point is found, the caller gets the texture pixel unchanged.
    if (auto p = engine::Physics3D::screenPointOfTexturePixel(object.world(), *canvas.targetTexture(), pixel)) return *p;
    return pixel;
}

} // namespace

engine::Vec2 ScreenPosition::of(const engine::GameObject& object) {
    if (auto* rect = object.getComponent<engine::RectTransform>()) {
        if (engine::Canvas* canvas = rect->canvas()) {
            // Tested before the render mode, because a position inside a texture isn't a screen
            // position in any mode.
            if (canvas->targetTexture()) return throughTexture(object, *canvas, rect->screenRect().center());
            engine::Vec3 world = rect->worldPivot();
            // An overlay canvas's world units are already screen pixels, so no camera is involved.
            if (canvas->renderMode == engine::CanvasRenderMode::ScreenSpaceOverlay) return {world.x, world.y};
            if (engine::Camera* camera = canvas->camera()) {
                engine::Vec3 p = camera->worldToScreenPoint(world);
                return {p.x, p.y};
            }
        }
    }
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Vec3 p = camera->worldToScreenPoint(object.transform().position());
        return {p.x, p.y};
    }
    return {0, 0};
}

engine::Vec2 ScreenPosition::touchPoint(const engine::GameObject& object) {
    if (auto* rect = object.getComponent<engine::RectTransform>(); rect && rect->canvas()) {
        if (rect->canvas()->targetTexture()) return throughTexture(object, *rect->canvas(), rect->screenRect().center());
        return rect->screenRect().center();
    }
    return of(object);
}

} // namespace game::testing
