#pragma once
// The screen mode as the settings show it. This platform runs full screen
// and offers no switch: the toggle changes nothing.

namespace game {

class ResolutionController {
public:
    static bool isFullscreen() { return true; }
    static void ToggleFullscreen() {}
};

} // namespace game
