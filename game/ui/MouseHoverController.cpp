#include "game/ui/MouseHoverController.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "platform/Services.h"

namespace game {

void MouseHoverController::start() { engine::Physics2D::queriesHitTriggers = true; }

bool MouseHoverController::onPointerEnter(engine::PointerEventData&) {
    hovering_ = true;
    if (auto cursor = platform::services().cursor) cursor->setCursor(hoverCursor, hotSpotX, hotSpotY, platform::CursorMode::Auto);
    return false;
}

bool MouseHoverController::onPointerExit(engine::PointerEventData&) {
    hovering_ = false;
    if (auto cursor = platform::services().cursor) cursor->resetCursor();
    return false;
}

} // namespace game
