#pragma once
// One finger on the touchscreen as seen in the current frame.

#include "engine/input/InputTypes.h"
#include "engine/math/Vector.h"

namespace engine {

struct Touch {
    int id = -1;
    Vec2 position;      // screen pixels, origin bottom left, y up
    Vec2 delta;         // movement since the previous frame
    Vec2 startPosition; // where the finger came down
    TouchPhase phase = TouchPhase::Ended;
    int tapCount = 0;   // 1 for a first tap, 2 for a double tap ...
    double startTime = 0; // unscaled seconds

    bool ended() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

} // namespace engine
