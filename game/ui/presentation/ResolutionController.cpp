#include "game/ui/presentation/ResolutionController.h"

#include "game/ui/UIManager.h"
#include "platform/Services.h"

namespace game {

void ResolutionController::SetCursorHover(bool isHover) {
    auto& cursor = platform::services().cursor;
    if (!cursor) return;
    if (isHover)
        cursor->setCursor(cursorTexture, hotSpot.x, hotSpot.y,
                          forceSoftwareCursor ? platform::CursorMode::ForceSoftware : platform::CursorMode::Auto);
    else
        cursor->resetCursor();
}

void ResolutionController::start() {
    if (UIManager* ui = UIManager::instance.get()) ui->FixNotches();
}

} // namespace game
