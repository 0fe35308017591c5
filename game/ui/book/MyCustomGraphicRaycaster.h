#pragma once
// A page raycaster that maps the pointer by itself: the pointer's world
// point under sceneCamera is cast along +z from z = -10 for 200 units on
// every layer but 8; a hit on the page mesh ("Slika") at texture
// coordinate (u, v) is the page point ((2u - 1) * 2.316 * o, (2v - 1) * o)
// from myCamera (o its orthographic size), and the page's graphics under
// myCamera's view of that point are hit. No page hit, no graphics. The
// pointer event keeps its own position.

#include "game/ui/book/CustomRaycaster.h"

#include "engine/core/Handle.h"

#include <optional>

namespace engine {
class Camera;
}

namespace game {

class MyCustomGraphicRaycaster : public CustomRaycaster {
public:
    static constexpr int kIgnoredLayer = 8;
    static constexpr float kPageAspect = 2.316f;

    engine::Handle<engine::Camera> sceneCamera;
    engine::Handle<engine::Camera> myCamera;

    // The point on the page canvas (myCamera's pixels) under the pointer.
    std::optional<engine::Vec2> HitTestUVPosition(engine::Vec2 screen) const;
    engine::Vec2 eventPosition(engine::Vec2 screen) const override { return screen; }
    std::vector<engine::UiRaycastResult> Raycast(engine::Vec2 screen) const override;
};

} // namespace game
