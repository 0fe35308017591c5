#pragma once
// A scroll view: `content` (a RectTransform under `viewport`) moves inside
// the viewport when dragged, with inertia, clamped to its bounds.
// verticalNormalizedPosition is 1 with the content's top at the viewport's
// top and 0 with its bottom at the viewport's bottom (0..1; content no
// taller than the viewport reads 1). A Scrollbar linked as
// verticalScrollbar mirrors the value both ways.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour, public PointerHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport; // none: this object's rect
    Handle<Scrollbar> verticalScrollbar;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept per second
    Vec2 velocity;

    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);
    void stopMovement() { velocity = {}; }

    void lateUpdate() override;
    bool onBeginDrag(PointerEventData&) override;
    bool onDrag(PointerEventData&) override;
    bool onEndDrag(PointerEventData&) override;
    bool handlesPointerClick() const override { return false; }
    void onDestroy() override;

private:
    RectTransform* viewRect() const;
    // Moves the content by dy canvas units; clamp() keeps it inside the
    // viewport and returns whether it had to move it.
    void moveContent(float dy);
    bool clamp();
    void linkScrollbar();
    void syncScrollbar();
    void scrollbarChanged(float value);

    bool dragging_ = false;
    float dragMove_ = 0; // canvas units dragged since the last lateUpdate
    bool syncing_ = false;
    Handle<Scrollbar> linked_;
    EventConnection link_;
};

} // namespace engine
