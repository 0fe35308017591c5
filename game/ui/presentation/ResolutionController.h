#pragma once
// The screen controller: the hover cursor (SetCursorHover), the fullscreen
// flag the settings show (nothing changes it here) and, when it starts, the
// HUD's fit to the safe area.

#include "game/ui/book/BookStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

#include <string>

namespace game {

class ResolutionController : public engine::Behaviour {
public:
    static inline engine::Handle<ResolutionController>& instance = bookStatics.resolutionController;
    static inline bool& isFullscreen = bookStatics.resolutionIsFullscreen;

    std::string cursorTexture; // content address of the hover cursor
    engine::Vec2 hotSpot{};
    bool forceSoftwareCursor = true;
    engine::Event<> fullscreenModeChanged;

    void SetCursorHover(bool isHover);
    void ToggleFullscreen() {}

    void awake() override { instance = this; }
    void start() override;
};

} // namespace game
