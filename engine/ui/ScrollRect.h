#pragma once
// A scroll view: `content` (a RectTransform under `viewport`) moves inside
// the viewport along the enabled axes when dragged, with inertia. Movement
// is Clamped (never past the bounds), Elastic (a drag past a bound stretches
// less and less and the content springs back over about `elasticity`
// seconds once released) or Unrestricted. In bounds, content smaller than
// the viewport sits at its left and top edges.
// verticalNormalizedPosition is 1 with the content's top at the viewport's
// top and 0 with its bottom at the viewport's bottom; horizontal is 0 with
// the left edges together and 1 with the right ones (both 0..1; content
// that fits reads 1 vertically and 0 horizontally). Scrollbars linked as
// horizontalScrollbar and verticalScrollbar mirror the values both ways.
// onValueChanged is raised with both values when they change. The mouse
// wheel over it scrolls by scrollSensitivity canvas units a notch (wheel up
// towards the start along x when only horizontal is on).

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/render/Rect.h"
#include "engine/ui/PointerHandler.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

class Object;
class RectTransform;
class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::MovementType, Unrestricted, Elastic, Clamped);

namespace engine {

class ScrollRect : public Behaviour, public PointerHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport; // none: this object's rect
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float elasticity = 0.1f;         // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept per second
    float scrollSensitivity = 20;    // canvas units per wheel notch
    Vec2 velocity;                   // canvas units per second
    Event<Vec2> onValueChanged;

    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);
    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vec2 value);
    void stopMovement() { velocity = {}; }
    // Moves the content the least that brings the child's rect into the
    // viewport along the enabled axes (its top or left edge when it is
    // bigger), within the bounds, and stops any movement.
    void scrollToChild(const RectTransform& child);
    void scrollToChildObject(Object* child); // for data: an object or component

    void lateUpdate() override;
    bool onBeginDrag(PointerEventData&) override;
    bool handlesDrag() const override { return true; }
    bool onDrag(PointerEventData&) override;
    bool onEndDrag(PointerEventData&) override;
    bool onScroll(PointerEventData&) override;
    bool handlesPointerClick() const override { return false; }
    void onDestroy() override;

private:
    RectTransform* viewRect() const;
    bool enabledAxis(int axis) const { return axis == 0 ? horizontal : vertical; }
    // Moves the content by d canvas units along the axis.
    void moveContent(int axis, float d);
    // How far the content must move along the axis to be in bounds.
    float offset(int axis) const;
    float normalized(int axis) const;
    void setNormalized(int axis, float value);
    void linkScrollbars();
    void syncScrollbars();
    void scrollbarChanged(int axis, float value);
    void notifyIfMoved();

    bool dragging_ = false;
    Vec2 dragMove_; // canvas units dragged since the last lateUpdate
    bool syncing_ = false;
    std::array<Handle<Scrollbar>, 2> linked_;
    std::array<EventConnection, 2> links_;
    Vec2 lastNormalized_{-1, -1};
};

} // namespace engine
