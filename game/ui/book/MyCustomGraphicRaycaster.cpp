/*
 * Finds the page point under the pointer by casting a ray at the page mesh, then hits the canvas
 * there, without using the mapper's stored position.
 */
#include "game/ui/book/MyCustomGraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics3D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/ui/book/WorldToUIRaycastMapper.h"

namespace game {

std::optional<engine::Vec2> MyCustomGraphicRaycaster::HitTestUVPosition(engine::Vec2 screen) const {
    const engine::Camera* scene = sceneCamera.get();
    const engine::Camera* page = myCamera.get();
    if (!scene || !page) return std::nullopt;
    const engine::Vec3 w = scene->screenToWorldPoint({screen.x, screen.y, 0});
    // Only x and y come from the camera; the fixed start covers z from -10 to 190.
    const engine::Ray ray{{w.x, w.y, -10}, {0, 0, 1}};
    const auto hit = engine::Physics3D::raycast(gameObject()->world(), ray, 200, ~(1u << kIgnoredLayer));
    if (!hit || !hit->collider || hit->collider->gameObject()->name() != WorldToUIRaycastMapper::kPageMeshName)
        return std::nullopt;
    const float o = page->orthographicSize;
    // With o = 5, texture point (0.75, 0.5) gives (0.5 * 2.316 * 5, 0) = (5.79, 0), 5 units ahead.
    // The camera's position is added below but not its rotation, so the mapping assumes a camera
    // facing +z.
    const engine::Vec3 pagePoint{(2 * hit->textureCoord.x - 1) * kPageAspect * o, (2 * hit->textureCoord.y - 1) * o, 5};
    const engine::Vec3 p = page->worldToScreenPoint(page->transform().position() + pagePoint);
    return engine::Vec2{p.x, p.y};
}

std::vector<engine::UiRaycastResult> MyCustomGraphicRaycaster::Raycast(engine::Vec2 screen) const {
    engine::Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return {};
    const auto at = HitTestUVPosition(screen);
    if (!at) return {};
    return engine::GraphicRaycaster::raycastCanvas(*c, *at);
}

} // namespace game
