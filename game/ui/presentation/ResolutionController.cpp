#include "game/ui/presentation/ResolutionController.h"

#include "engine/log/Log.h"
#include "engine/render/WindowMode.h"
#include "game/EngineAccess.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

namespace game {

namespace {
constexpr const char* kTag = "ResolutionController";
}

bool ResolutionController::isFullscreen() { return engine::WindowMode::fullscreen(); }

bool ResolutionController::storedFullscreen() { return settingsStore().getInt(kFullscreenKey, 0) == 1; }

void ResolutionController::SetCursorHover(bool isHover) {
    auto& cursor = platform::services().cursor;
    if (!cursor) return;
    if (isHover)
        cursor->setCursor(cursorTexture, hotSpot.x, hotSpot.y,
                          forceSoftwareCursor ? platform::CursorMode::ForceSoftware : platform::CursorMode::Auto);
    else
        cursor->resetCursor();
}

void ResolutionController::ToggleFullscreen() {
    const bool wanted = !isFullscreen();
    if (engine::WindowMode::setFullscreen(wanted)) {
        settingsStore().setInt(kFullscreenKey, wanted ? 1 : 0);
        engine::Log::info(kTag, wanted ? "fullscreen" : "windowed");
    } else {
        engine::Log::warning(kTag, engine::WindowMode::available()
                                       ? std::string("the window could not switch to ") + (wanted ? "fullscreen" : "windowed")
                                       : std::string("no window to switch"));
    }
    fullscreenModeChanged.raise();
}

void ResolutionController::start() {
    if (UIManager* ui = UIManager::instance.get()) ui->FixNotches();
}

} // namespace game
