/*
 * Maps between fractions along a slide direction and anchors, screen points or move steps, so
 * widgets share one treatment of axis and reversal.
 */
#include "engine/ui/SlideAxis.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void SlideAxis::span(RectTransform& rt, SlideDirection d, float from, float to) {
    const int a = axis(d);
    float lo = from, hi = to;
    // Mirroring swaps the ends to keep lo below hi: 0.2 to 0.5 becomes 0.5 to 0.8.
    if (reversed(d)) {
        lo = 1 - to;
        hi = 1 - from;
    }
    if (a == 0) {
        rt.anchorMin.x = lo;
        rt.anchorMax.x = hi;
    } else {
        rt.anchorMin.y = lo;
        rt.anchorMax.y = hi;
    }
}

float SlideAxis::fractionAt(const Rect& r, SlideDirection d, Vec2 screen) {
    const int a = axis(d);
    const float start = a == 0 ? r.x : r.y, length = a == 0 ? r.width : r.height;
    // An empty or NaN length would break the division, so it reads as 0, even when reversed.
    if (!(length > 0)) return 0;
    const float f = std::clamp(((a == 0 ? screen.x : screen.y) - start) / length, 0.0f, 1.0f);
    return reversed(d) ? 1 - f : f;
}

int SlideAxis::stepSign(SlideDirection d, MoveDirection move) {
    int moveAxis = 0, sign = 0;
    switch (move) {
    case MoveDirection::Left: sign = -1; break;
    case MoveDirection::Right: sign = 1; break;
    case MoveDirection::Down: moveAxis = 1; sign = -1; break;
    case MoveDirection::Up: moveAxis = 1; sign = 1; break;
    case MoveDirection::None: return 0;
    }
    // Zero tells the caller that the move is across the slide; Scrollbar then uses it for
    // navigation.
    if (moveAxis != axis(d)) return 0;
    return reversed(d) ? -sign : sign;
}

} // namespace engine
