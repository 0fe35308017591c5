/*
 * Hits a page's graphics at the point last mapped onto it, or at the pointer's own position while
 * useDefault holds.
 */
#include "game/ui/book/CustomRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace game {

engine::Canvas* CustomRaycaster::canvas() const { return gameObject()->getComponent<engine::Canvas>(); }

engine::Vec2 CustomRaycaster::eventPosition(engine::Vec2 screen) const {
    return useDefault ? screen : engine::Vec2{uiMousePosition.x, uiMousePosition.y};
}

std::vector<engine::UiRaycastResult> CustomRaycaster::Raycast(engine::Vec2 screen) const {
    engine::Canvas* c = canvas();
    // A page with no canvas, or with its canvas switched off, takes no hits.
    if (!c || !c->isActiveAndEnabled()) return {};
    return engine::GraphicRaycaster::raycastCanvas(*c, eventPosition(screen));
}

} // namespace game
