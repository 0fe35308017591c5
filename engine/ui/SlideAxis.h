#pragma once
// The direction a slider or scroll bar grows in, and the small geometry
// both share: which axis it runs along, and placing a child rect along it
// by anchors (a fill from the start to a fraction, a handle at a fraction).

#include "engine/math/Vector.h"
#include "engine/render/Rect.h"
#include "engine/ui/NavigationHandler.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

class RectTransform;

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::SlideDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

namespace engine {

class SlideAxis {
public:
    static int axis(SlideDirection d) { return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1; }
    static bool reversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }
    // Anchors the rect along the axis to span [from, to] of its parent
    // (0..1 from the start of the direction), keeping the other axis.
    static void span(RectTransform& rt, SlideDirection d, float from, float to);
    // Where a screen point lies along the rect, 0..1 from the start.
    static float fractionAt(const Rect& screenRect, SlideDirection d, Vec2 screen);
    // +1 when the move raises the value, -1 when it lowers it, 0 across the axis.
    static int stepSign(SlideDirection d, MoveDirection move);
};

} // namespace engine
