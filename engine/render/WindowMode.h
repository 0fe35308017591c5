#pragma once
// The window's mode as the game asks for it and sets it, without knowing the
// window's library. A window backend installs itself while it has a window
// that can change; without one (headless) nothing is fullscreen and nothing
// can be switched. Main thread only.

#include <functional>

namespace engine {

class WindowMode {
public:
    // Whether the window now covers its display.
    using FullscreenQuery = std::function<bool()>;
    // Switches the window; true when it is then in the mode asked for.
    using FullscreenSwitch = std::function<bool(bool fullscreen)>;

    // Makes `owner`'s window the one asked and switched, replacing any other.
    static void install(const void* owner, FullscreenQuery query, FullscreenSwitch change);
    // Removes `owner`'s window; another owner's stays.
    static void uninstall(const void* owner);

    static bool available();
    // The window's real mode; false without a window.
    static bool fullscreen();
    // Desktop fullscreen (true) or windowed (false); true when the window is
    // then in that mode, false without a window or when the switch failed.
    static bool setFullscreen(bool fullscreen);
};

} // namespace engine
