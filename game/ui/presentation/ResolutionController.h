#pragma once
// The screen controller: the hover cursor (SetCursorHover), the window's
// fullscreen mode the settings show and switch and, when it starts, the
// HUD's fit to the safe area. The mode shown is the window's own (windowed
// headless); the player's choice is stored under kFullscreenKey (1 desktop
// fullscreen, 0 windowed) and the window opens in it.

#include "game/ui/book/BookStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

#include <string>

namespace game {

class ResolutionController : public engine::Behaviour {
public:
    static constexpr const char* kFullscreenKey = "fullscreen";

    static inline engine::Handle<ResolutionController>& instance = bookStatics.resolutionController;

    std::string cursorTexture; // content address of the hover cursor
    engine::Vec2 hotSpot{};
    bool forceSoftwareCursor = true;
    // Raised after every toggle, switched or not.
    engine::Event<> fullscreenModeChanged;

    // Whether the window really is fullscreen now.
    static bool isFullscreen();
    // The stored choice; windowed when none is stored.
    static bool storedFullscreen();

    void SetCursorHover(bool isHover);
    // Switches the window between desktop fullscreen and windowed and stores
    // the mode it then has; a refused switch stores nothing (logged).
    void ToggleFullscreen();

    void awake() override { instance = this; }
    void start() override;
};

} // namespace game
