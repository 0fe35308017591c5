#pragma once
// The rectangle of a UI object, laid out against its parent's rectangle
// (the canvas's full screen for a canvas root). Units are canvas units:
// screen pixels divided by the canvas scale factor.
//
//   anchor rect = parent rect spanned by anchorMin..anchorMax
//   size        = anchor rect size + sizeDelta
//   pivot point = anchor rect point at `pivot` + anchoredPosition
//   rect        = size placed so that `pivot` lies on the pivot point
//
// The object's Transform local scale (x, y) scales the rect about its pivot;
// rotation is not applied to UI layout. Screen rectangles have the origin at
// the lower-left corner, y up, like input positions.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // The nearest enabled Canvas on this object or above; null outside one.
    Canvas* canvas() const;
    // The laid-out rect in canvas units, relative to the canvas's lower-left.
    Rect canvasRect() const;
    // The same in screen pixels.
    Rect screenRect() const;
    bool containsScreenPoint(Vec2 screen) const;
    // The pivot point in world space: screen pixels with z 0 on an overlay
    // canvas, the canvas camera's world point at planeDistance on a camera
    // canvas. Game code that flies room objects to UI uses this.
    Vec3 worldPivot() const;
    // The size of canvasRect().
    Vec2 size() const;
    // Sets sizeDelta so that the rect has this size along the axis.
    void setSizeWithCurrentAnchors(int axis, float size);
};

} // namespace engine
