#pragma once
// The screen the game draws on, for a driver that checks the window:
// GetScreenSize answers "<width>x<height>" of the engine's screen, which
// follows the window's drawable size (1920x1080 headless).

#include "game/testing/methods/MethodResult.h"

namespace game::testing {

class ScreenOperations {
public:
    static MethodResult GetScreenSize();
};

} // namespace game::testing
