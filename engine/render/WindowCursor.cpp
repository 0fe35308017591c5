/*
 * Keeps the cursor state and passes it to the installed callback. Setters go through change(),
 * which drops repeats, so hovering over the same thing every frame calls the callback once.
 */
#include "engine/render/WindowCursor.h"

#include <utility>

namespace engine {

namespace {

struct Installed {
    const void* owner = nullptr;
    WindowCursor::Show show;
    WindowCursor::State state;
};

Installed& installed() {
    static Installed cursor;
    return cursor;
}

void change(WindowCursor::State next) {
    Installed& c = installed();
    if (c.state == next) return;
    // Stored before the callback runs, so state() already gives the new value inside it.
    c.state = std::move(next);
    if (c.show) c.show(c.state);
}

} // namespace

void WindowCursor::install(const void* owner, Show show) {
    Installed& c = installed();
    c.owner = owner;
    c.show = std::move(show);
    if (c.show) c.show(c.state);
}

void WindowCursor::uninstall(const void* owner) {
    Installed& c = installed();
    // A window that was replaced can uninstall late without removing its successor.
    if (c.owner != owner) return;
    c.owner = nullptr;
    c.show = nullptr;
}

void WindowCursor::setHover(const std::string& image, Vec2 hotSpot) { change(State{true, image, hotSpot}); }

void WindowCursor::setDefault() { change(State{}); }

const WindowCursor::State& WindowCursor::state() { return installed().state; }

} // namespace engine
