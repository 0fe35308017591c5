#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Span {
    float top = 0, height = 0;
};

Span spanOf(const GameObject& go) {
    const Rect r = UiTree::layout(go).rect;
    return {r.yMax(), r.height};
}

} // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject()->getComponent<RectTransform>();
}

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return 1;
    UiTree::runLayoutGroups(*c->gameObject());
    const Span cs = spanOf(*c->gameObject()), vs = spanOf(*v->gameObject());
    const float hidden = cs.height - vs.height;
    if (hidden <= 0) return 1;
    return std::clamp(1 - (cs.top - vs.top) / hidden, 0.0f, 1.0f);
}

void ScrollRect::setVerticalNormalizedPosition(float value) {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v || !std::isfinite(value)) return;
    value = std::clamp(value, 0.0f, 1.0f);
    UiTree::runLayoutGroups(*c->gameObject());
    const Span cs = spanOf(*c->gameObject()), vs = spanOf(*v->gameObject());
    const float hidden = std::max(0.0f, cs.height - vs.height);
    moveContent(vs.top + (1 - value) * hidden - cs.top);
    syncScrollbar();
}

void ScrollRect::moveContent(float dy) {
    RectTransform* c = content.get();
    if (!c || dy == 0 || !std::isfinite(dy)) return;
    GameObject* parent = c->gameObject()->parent();
    const float scale = parent ? UiTree::layout(*parent).scale.y : 1.0f;
    c->anchoredPosition.y += dy / (scale != 0 ? scale : 1.0f);
}

bool ScrollRect::clamp() {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return false;
    UiTree::runLayoutGroups(*c->gameObject());
    const Span cs = spanOf(*c->gameObject()), vs = spanOf(*v->gameObject());
    const float hidden = std::max(0.0f, cs.height - vs.height);
    // The content's top stays in [view top, view top + hidden].
    float dy = 0;
    if (cs.top < vs.top) dy = vs.top - cs.top;
    else if (cs.top > vs.top + hidden) dy = vs.top + hidden - cs.top;
    if (std::abs(dy) < 1e-4f) return false;
    moveContent(dy);
    return true;
}

void ScrollRect::lateUpdate() {
    linkScrollbar();
    const float dt = Time::unscaledDeltaTime();
    if (dragging_) {
        if (dt > 0) {
            const float frameVelocity = dragMove_ / dt;
            velocity.y += (frameVelocity - velocity.y) * std::min(1.0f, dt * 10);
        }
        dragMove_ = 0;
    } else if (inertia && vertical && dt > 0 && std::abs(velocity.y) > 1) {
        moveContent(velocity.y * dt);
        velocity.y *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        if (std::abs(velocity.y) < 1) velocity.y = 0;
    } else if (!inertia) {
        velocity = {};
    }
    if (clamp() && !dragging_) velocity = {};
    syncScrollbar();
}

bool ScrollRect::onBeginDrag(PointerEventData&) {
    if (!vertical || !content || !isActiveAndEnabled()) return false;
    dragging_ = true;
    dragMove_ = 0;
    velocity = {};
    return true;
}

bool ScrollRect::onDrag(PointerEventData& data) {
    if (!dragging_) return false;
    const Canvas* root = UiTree::rootCanvas(*gameObject());
    const float dy = data.delta.y / (root ? root->scaleFactor() : 1.0f);
    moveContent(dy);
    dragMove_ += dy;
    if (clamp()) velocity = {};
    syncScrollbar();
    return true;
}

bool ScrollRect::onEndDrag(PointerEventData&) {
    if (!dragging_) return false;
    dragging_ = false;
    return true;
}

void ScrollRect::onDestroy() {
    if (Scrollbar* s = linked_.get()) s->onValueChanged.remove(link_);
    linked_ = nullptr;
}

void ScrollRect::linkScrollbar() {
    if (linked_ == verticalScrollbar) return;
    if (Scrollbar* old = linked_.get()) old->onValueChanged.remove(link_);
    linked_ = verticalScrollbar;
    link_ = {};
    if (Scrollbar* s = linked_.get()) link_ = s->onValueChanged.add(this, &ScrollRect::scrollbarChanged);
}

void ScrollRect::syncScrollbar() {
    linkScrollbar();
    Scrollbar* s = linked_.get();
    if (!s || syncing_) return;
    syncing_ = true;
    s->setValue(verticalNormalizedPosition());
    syncing_ = false;
}

void ScrollRect::scrollbarChanged(float value) {
    if (syncing_) return;
    syncing_ = true;
    stopMovement();
    setVerticalNormalizedPosition(value);
    syncing_ = false;
}

} // namespace engine
