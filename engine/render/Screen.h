#pragma once
// The display the game draws on: size in pixels, dots per inch, the safe
// area (the part not covered by notches or rounded corners, in pixels with
// y up) and the orientation. Set by the window backend, or by tests and the
// headless app. Main thread only.

#include "engine/render/Rect.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight);

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr float kDefaultDpi = 96;

    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();
    static ScreenOrientation orientation();

    // Sets the size; the safe area becomes the whole screen and the
    // orientation follows the shape (LandscapeLeft when wider than high,
    // Portrait otherwise). Sizes below 1 are logged and ignored.
    static void setSize(int width, int height);
    static void setDpi(float dpi);
    // Clamped to the screen.
    static void setSafeArea(Rect area);
    static void setOrientation(ScreenOrientation orientation);
    // Back to the defaults.
    static void reset();
};

} // namespace engine
