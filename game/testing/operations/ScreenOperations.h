#pragma once
// The screen the game draws on, for a driver that checks the window:
// GetScreenSize answers "<width>x<height>" of the engine's screen, which
// follows the window's drawable size (1920x1080 headless); GetCameraViewport
// answers "<x>,<y>,<width>,<height>" of the main camera's viewport in screen
// pixels (y up), which is smaller than the screen where bars border it.

#include "game/testing/methods/MethodResult.h"

namespace game::testing {

class ScreenOperations {
public:
    static MethodResult GetScreenSize();
    static MethodResult GetCameraViewport();
};

} // namespace game::testing
