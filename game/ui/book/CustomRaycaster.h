#pragma once
// A book page's raycaster, on the page canvas. The mapper writes where the
// pointer lands on the page (uiMousePosition, page pixels) or, when the
// pointer ray hit something other than the page, sets useDefault so the
// page is hit at the pointer's own screen position.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiRaycaster.h"

#include <vector>

namespace engine {
class Canvas;
}

namespace game {

class CustomRaycaster : public engine::Behaviour {
public:
    engine::Vec3 uiMousePosition{};
    bool useDefault = false;
    bool m_IgnoreReversedGraphics = true;

    void SetUIMousePosition(engine::Vec3 position) { uiMousePosition = position; }
    engine::Canvas* canvas() const;
    // Where the page is hit for a pointer at `screen`: page pixels, or the
    // screen point itself while useDefault holds.
    virtual engine::Vec2 eventPosition(engine::Vec2 screen) const;
    // The page's graphics under the event position, front first.
    virtual std::vector<engine::UiRaycastResult> Raycast(engine::Vec2 screen) const;
};

} // namespace game
