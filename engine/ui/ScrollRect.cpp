/*
 * Scrolls a content rect behind a view rect by shifting the content's anchoredPosition, which all
 * movement here does through moveContent. Drags and the wheel move it as events arrive; lateUpdate
 * then applies spring, inertia and clamping, updates the scrollbars and reports a changed
 * position. offset gives the correction that would bring the content back in bounds and is what
 * the movement types act on. Scrollbars are linked both ways, with syncing_ keeping the two
 * directions from answering each other.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float& along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float minOf(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float maxOf(const Rect& r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }
float sizeOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// A critically damped spring from current towards target over about smoothTime.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps the division below finite for a zero or negative time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // This polynomial stands in for exp(-x): at x = 1 it gives about 0.368. It stays between 0 and
    // 1 for any dt from 0 up, so long frames do not blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    return target + (change + temp) * decay;
}

} // namespace

RectTransform* ScrollRect::viewRect() const {
    // Without a viewport, this object's own rect is the view.
    if (RectTransform* v = viewport.get()) return v;
    return gameObject()->getComponent<RectTransform>();
}

float ScrollRect::offset(int axis) const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return 0;
    const Rect cr = UiTree::layout(*c->gameObject()).rect, vr = UiTree::layout(*v->gameObject()).rect;
    const float hidden = std::max(0.0f, sizeOf(cr, axis) - sizeOf(vr, axis));
    // The content's lower (left or bottom) edge stays in [lo, lo + hidden].
    const float lo = axis == 0 ? minOf(vr, 0) - hidden : maxOf(vr, 1) - sizeOf(cr, 1);
    const float start = minOf(cr, axis);
    // Zero in bounds, otherwise the signed move back. With a view from 0 to 100 and content 300
    // wide, the start may lie in -200 to 0; a start of 30 gives -30.
    return std::clamp(start, lo, lo + hidden) - start;
}

float ScrollRect::normalized(int axis) const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return axis == 0 ? 0.0f : 1.0f;
    // Layout groups may resize the content, so they run before its rect is read.
    UiTree::runLayoutGroups(*c->gameObject());
    const Rect cr = UiTree::layout(*c->gameObject()).rect, vr = UiTree::layout(*v->gameObject()).rect;
    const float hidden = sizeOf(cr, axis) - sizeOf(vr, axis);
    // With nothing to scroll, the answer is the start of the axis: 0 for left, 1 for top.
    if (hidden <= 0) return axis == 0 ? 0.0f : 1.0f;
    // Vertical positions count 1 at the top and 0 at the bottom. With a view from 0 to 100 and
    // content 300 high whose top is at 150, the result is 1 - 50 / 200 = 0.75.
    const float n = axis == 0 ? (vr.x - cr.x) / hidden : 1 - (cr.yMax() - vr.yMax()) / hidden;
    return std::clamp(n, 0.0f, 1.0f);
}

void ScrollRect::setNormalized(int axis, float value) {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return;
    if (!std::isfinite(value)) {
        Log::warning("UI", "scroll view: position is not a number; ignored");
        return;
    }
    value = std::clamp(value, 0.0f, 1.0f);
    UiTree::runLayoutGroups(*c->gameObject());
    const Rect cr = UiTree::layout(*c->gameObject()).rect, vr = UiTree::layout(*v->gameObject()).rect;
    const float hidden = std::max(0.0f, sizeOf(cr, axis) - sizeOf(vr, axis));
    // Inverts normalized: it works out where the content's edge belongs and moves by the
    // difference. For the vertical value 0.75 in a view topped at 100 with 200 hidden, the
    // content's top goes to 150.
    if (axis == 0) moveContent(0, vr.x - value * hidden - cr.x);
    else moveContent(1, vr.yMax() + (1 - value) * hidden - cr.yMax());
    syncScrollbars();
}

float ScrollRect::horizontalNormalizedPosition() const { return normalized(0); }
void ScrollRect::setHorizontalNormalizedPosition(float value) { setNormalized(0, value); }
float ScrollRect::verticalNormalizedPosition() const { return normalized(1); }
void ScrollRect::setVerticalNormalizedPosition(float value) { setNormalized(1, value); }

void ScrollRect::setNormalizedPosition(Vec2 value) {
    setNormalized(0, value.x);
    setNormalized(1, value.y);
}

void ScrollRect::moveContent(int axis, float d) {
    RectTransform* c = content.get();
    if (!c || d == 0 || !std::isfinite(d)) return;
    GameObject* parent = c->gameObject()->parent();
    const float scale = parent ? along(UiTree::layout(*parent).scale, axis) : 1.0f;
    // The distance comes in canvas units, while anchoredPosition is in the parent's own units, so
    // the parent's scale is divided out. A distance of 10 under scale 2 adds 5.
    along(c->anchoredPosition, axis) += d / (scale != 0 ? scale : 1.0f);
}

void ScrollRect::scrollToChild(const RectTransform& child) {
    RectTransform* v = viewRect();
    if (!content || !v) return;
    UiTree::runLayoutGroups(*content->gameObject());
    const Rect cr = UiTree::layout(*child.gameObject()).rect, vr = UiTree::layout(*v->gameObject()).rect;
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabledAxis(axis)) continue;
        float d = 0;
        // A child larger than the view cannot fit, so its left or top edge is lined up instead.
        // One that already fits inside the view causes no move.
        const bool bigger = sizeOf(cr, axis) > sizeOf(vr, axis);
        if (axis == 0 && (bigger || cr.x < vr.x)) d = vr.x - cr.x;
        else if (axis == 1 && (bigger || cr.yMax() > vr.yMax())) d = vr.yMax() - cr.yMax();
        else if (maxOf(cr, axis) > maxOf(vr, axis)) d = maxOf(vr, axis) - maxOf(cr, axis);
        else if (minOf(cr, axis) < minOf(vr, axis)) d = minOf(vr, axis) - minOf(cr, axis);
        moveContent(axis, d);
        // The layout is read again after the move, so a child near the content's end does not pull
        // the content out of bounds.
        if (movementType != MovementType::Unrestricted) moveContent(axis, offset(axis));
    }
    stopMovement();
    syncScrollbars();
}

void ScrollRect::scrollToChildObject(Object* child) {
    // Accepts the rect itself, a game object, or another component whose object has a rect.
    const RectTransform* rt = dynamic_cast<RectTransform*>(child);
    if (!rt)
        if (auto* go = dynamic_cast<GameObject*>(child)) rt = go->getComponent<RectTransform>();
    if (!rt)
        if (auto* c = dynamic_cast<Component*>(child)) rt = c->gameObject()->getComponent<RectTransform>();
    if (!rt) {
        Log::warning("UI", "scroll view: scroll to a child without a rect; ignored");
        return;
    }
    scrollToChild(*rt);
}

void ScrollRect::lateUpdate() {
    linkScrollbars();
    const float dt = Time::unscaledDeltaTime();
    // Layout is brought up to date before the loop measures the content, since a group may have
    // resized it.
    if (content && dt > 0) UiTree::runLayoutGroups(*content->gameObject());
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = along(velocity, axis);
        if (!enabledAxis(axis)) {
            speed = 0;
            continue;
        }
        const float off = offset(axis);
        if (dragging_) {
            if (dt > 0) {
                const float frameVelocity = along(dragMove_, axis) / dt;
                // Speed follows the drag smoothly, so one jerky frame does not set the speed left
                // at release. At dt 0.02 it closes 20% of the gap; from 0.1 s on it takes the
                // frame's speed whole.
                speed += (frameVelocity - speed) * std::min(1.0f, dt * 10);
            }
        } else if (movementType == MovementType::Elastic && off != 0 && dt > 0) {
            RectTransform* c = content.get();
            const float now = minOf(UiTree::layout(*c->gameObject()).rect, axis);
            // The spring starts with the present speed, so content released in motion may first
            // travel further out. It takes precedence over inertia while the content is out of
            // bounds.
            float next = smoothDamp(now, now + off, speed, elasticity, dt);
            // The spring only approaches its target, so the last hundredth is closed in one step.
            if (std::abs(now + off - next) < 0.01f) {
                next = now + off;
                speed = 0;
            }
            moveContent(axis, next - now);
        } else if (inertia && dt > 0 && std::abs(speed) > 1) {
            moveContent(axis, speed * dt);
            // Raising the rate to dt makes the slowdown independent of the frame rate: with rate
            // 0.25, two frames of 0.5 s each halve the speed, as much as one frame of 1 s.
            speed *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
            if (std::abs(speed) < 1) speed = 0;
        } else if (!inertia) {
            speed = 0;
        }
        if (movementType == MovementType::Clamped) {
            // Measured afresh, because the branches above may have moved the content. The small
            // tolerance keeps rounding error from killing the speed.
            const float back = offset(axis);
            if (std::abs(back) >= 1e-4f) {
                moveContent(axis, back);
                if (!dragging_) speed = 0;
            }
        }
    }
    // The sum covers the drag events of one frame; left in place, it would count again in the
    // next.
    dragMove_ = {};
    syncScrollbars();
    notifyIfMoved();
}

void ScrollRect::notifyIfMoved() {
    const Vec2 now = normalizedPosition();
    if (now == lastNormalized_) return;
    // normalized clamps to 0..1, so a negative x cannot be a real position and marks that none is
    // recorded yet. That first position is stored without an event.
    const bool first = lastNormalized_.x < 0;
    // Stored before the event is raised, so a handler that gets back here finds no change.
    lastNormalized_ = now;
    if (!first) onValueChanged.raise(now);
}

bool ScrollRect::onBeginDrag(PointerEventData&) {
    if (!(vertical || horizontal) || !content || !isActiveAndEnabled()) return false;
    dragging_ = true;
    dragMove_ = {};
    // Taking hold of moving content stops it.
    velocity = {};
    return true;
}

bool ScrollRect::onDrag(PointerEventData& data) {
    if (!dragging_) return false;
    const Canvas* root = UiTree::rootCanvas(*gameObject());
    const float scale = root ? root->scaleFactor() : 1.0f;
    RectTransform* v = viewRect();
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabledAxis(axis)) continue;
        float d = along(data.delta, axis) / scale;
        const float off = offset(axis);
        // offset points back inside, so a product below zero means the drag leads further out.
        // With the content 30 past the edge of a view of 100, k is 1.165 and a drag of 10 moves it
        // by about 4. Dragging back in is not damped.
        if (movementType == MovementType::Elastic && v && off * d < 0) {
            // Further past the bound: the stretch stiffens.
            const float viewSize = std::max(1.0f, sizeOf(UiTree::layout(*v->gameObject()).rect, axis));
            const float k = 0.55f * std::abs(off) / viewSize + 1;
            d *= 0.55f / (k * k);
        }
        moveContent(axis, d);
        // Events add up here until lateUpdate turns the sum into a speed.
        along(dragMove_, axis) += d;
        if (movementType == MovementType::Clamped) {
            const float back = offset(axis);
            if (std::abs(back) >= 1e-4f) {
                moveContent(axis, back);
                along(velocity, axis) = 0;
            }
        }
    }
    syncScrollbars();
    return true;
}

bool ScrollRect::onEndDrag(PointerEventData&) {
    if (!dragging_) return false;
    dragging_ = false;
    return true;
}

bool ScrollRect::onScroll(PointerEventData& data) {
    if (!(vertical || horizontal) || !content || !isActiveAndEnabled()) return false;
    // In a horizontal-only view, one notch up turns {0, 1} into {-1, 0}; the negation in the loop
    // then moves the content right by scrollSensitivity.
    Vec2 notches = data.scrollDelta;
    // A horizontal-only view takes the wheel's up as towards its start.
    if (horizontal && !vertical && notches.x == 0) notches = {-notches.y, 0};
    stopMovement();
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabledAxis(axis)) continue;
        // Up shows what is above (the content moves down), right what is right.
        moveContent(axis, -along(notches, axis) * scrollSensitivity);
        if (movementType == MovementType::Clamped) moveContent(axis, offset(axis));
    }
    syncScrollbars();
    return true;
}

void ScrollRect::onDestroy() {
    for (int axis = 0; axis < 2; ++axis)
        if (Scrollbar* s = linked_[axis].get()) s->onValueChanged.remove(links_[axis]);
    linked_ = {};
}

void ScrollRect::linkScrollbars() {
    const std::array<Handle<Scrollbar>, 2> wanted{horizontalScrollbar, verticalScrollbar};
    for (size_t axis = 0; axis < 2; ++axis) {
        // This runs every lateUpdate, so a scrollbar assigned later is picked up; an unchanged one
        // costs a comparison.
        if (linked_[axis] == wanted[axis]) continue;
        if (Scrollbar* old = linked_[axis].get()) old->onValueChanged.remove(links_[axis]);
        linked_[axis] = wanted[axis];
        links_[axis] = {};
        // The listener holds a handle instead of `this`, so a call after this object is gone does
        // nothing.
        Handle<ScrollRect> self(this);
        const int a = static_cast<int>(axis);
        if (Scrollbar* s = linked_[axis].get())
            links_[axis] = s->onValueChanged.add([self, a](float value) {
                if (ScrollRect* r = self.get()) r->scrollbarChanged(a, value);
            });
    }
}

void ScrollRect::syncScrollbars() {
    linkScrollbars();
    // Writing a bar's value can raise its change event, which would come back through
    // scrollbarChanged and move the content. The flag stops that round trip.
    if (syncing_) return;
    syncing_ = true;
    for (int axis = 0; axis < 2; ++axis)
        if (Scrollbar* s = linked_[static_cast<size_t>(axis)].get()) s->setValue(normalized(axis));
    syncing_ = false;
}

void ScrollRect::scrollbarChanged(int axis, float value) {
    if (syncing_) return;
    // setNormalized ends in syncScrollbars, which returns early under this flag, so the bar being
    // moved is not written to from inside its own event. The sync in lateUpdate updates the bars
    // later.
    syncing_ = true;
    stopMovement();
    setNormalized(axis, value);
    syncing_ = false;
}

} // namespace engine
