#pragma once
// The mouse cursor the window shows: the system arrow, or the hover cursor
// (a picture with its hot spot; the system hand when it has no picture).
// The state is kept with or without a window, so headless runs read it; a
// window backend installs itself to show it and is told every change.
// Main thread only.

#include "engine/math/Vector.h"

#include <functional>
#include <string>

namespace engine {

class WindowCursor {
public:
    struct State {
        bool hover = false;
        std::string image; // content address of the hover picture; may be empty
        Vec2 hotSpot{};    // pixels from the picture's top-left corner
        bool operator==(const State&) const = default;
    };
    using Show = std::function<void(const State&)>;

    // Makes `owner` the one that shows the cursor, replacing any other, and
    // shows it the current state at once.
    static void install(const void* owner, Show show);
    // Removes `owner`; another owner stays.
    static void uninstall(const void* owner);

    static void setHover(const std::string& image, Vec2 hotSpot);
    static void setDefault();
    static const State& state();
};

} // namespace engine
