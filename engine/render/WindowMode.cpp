/*
 * Forwards fullscreen queries and switches to the callbacks of one installed owner.
 */
#include "engine/render/WindowMode.h"

#include <utility>

namespace engine {

namespace {

struct InstalledWindow {
    const void* owner = nullptr;
    WindowMode::FullscreenQuery query;
    WindowMode::FullscreenSwitch change;
};

InstalledWindow& installed() {
    static InstalledWindow window;
    return window;
}

} // namespace

void WindowMode::install(const void* owner, FullscreenQuery query, FullscreenSwitch change) {
    installed() = InstalledWindow{owner, std::move(query), std::move(change)};
}

void WindowMode::uninstall(const void* owner) {
    // Only the current owner clears the slot, so a late call from a replaced window does nothing.
    if (installed().owner == owner) installed() = InstalledWindow{};
}

// Both callbacks are needed: an install with either one empty counts as no window, which keeps the
// calls below from invoking an empty function.
bool WindowMode::available() { return installed().query && installed().change; }

bool WindowMode::fullscreen() { return available() && installed().query(); }

bool WindowMode::setFullscreen(bool fullscreen) {
    if (!available()) return false;
    // The switch may close the window and uninstall it: call a copy.
    FullscreenSwitch change = installed().change;
    return change(fullscreen);
}

} // namespace engine
