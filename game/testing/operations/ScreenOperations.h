#pragma once
// The screen the game draws on, for a driver that checks the window:
// GetScreenSize answers "<width>x<height>" of the engine's screen, which
// follows the window's drawable size (1920x1080 headless); GetCameraViewport
// answers "<x>,<y>,<width>,<height>" of the main camera's viewport in screen
// pixels (y up), which is smaller than the screen where bars border it;
// GetFrameRate the frame loop's pacing as JSON (targetFrameRate, vSyncCount
// the measuredFrameRate the clock saw, the frameCount run); GetScreenPoint "<x>,<y>", the
// pixel where a driver's pointer touches a tagged object (y up); GetObjectAt
// the test id a pointer at "<x>,<y>" would touch ("" for none), as the input
// capture resolves it; GetCursor the mouse cursor the window shows:
// "arrow", or "hover" with the hover picture's address after a space when
// it has one (the SDL window shows the system hand without one).

#include "game/testing/methods/MethodResult.h"

#include <string>

namespace game::testing {

class ScreenOperations {
public:
    static MethodResult GetScreenSize();
    static MethodResult GetCameraViewport();
    static MethodResult GetFrameRate();
    static MethodResult GetScreenPoint(const std::string& objectId);
    static MethodResult GetObjectAt(const std::string& point);
    static MethodResult GetCursor();
};

} // namespace game::testing
