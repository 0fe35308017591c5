#pragma once
// Two-finger pinch read from the first two fingers that are still down.
// The change is measured against where both fingers were at the start of
// the frame; it is zero in the frame either finger came down.

#include "engine/input/Touchscreen.h"

namespace engine {

struct Pinch {
    bool active = false;   // two fingers are down
    float distance = 0;    // pixels between them
    Vec2 midpoint;
    float distanceDelta = 0; // change of distance this frame (> 0: spreading)
    Vec2 midpointDelta;
    float scale = 1;       // distance / distance at the start of the frame

    static Pinch from(const Touchscreen& touches);
};

} // namespace engine
