/*
 * Moves a handle along its track to show a value from 0 to 1, and turns drags and directional
 * moves into new values. Both inputs go through setValue, which clamps, places the handle and
 * raises the event. update places it again, so direct writes to value or size show too.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Scrollbar::setValue(float v) {
    if (!std::isfinite(v)) {
        Log::warning("UI", "scrollbar: value is not a number; ignored");
        return;
    }
    v = std::clamp(v, 0.0f, 1.0f);
    // A listener that sets the same value again stops here, so linked widgets don't raise events
    // endlessly.
    if (v == value) return;
    value = v;
    place();
    onValueChanged.raise(value);
}

void Scrollbar::update() {
    Selectable::update();
    place();
}

void Scrollbar::place() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const float s = std::clamp(std::isfinite(size) ? size : 0.2f, 0.0f, 1.0f);
    // The handle's start travels only the track left over: size 0.2 and value 0.5 span 0.4 to 0.6,
    // and value 1 ends exactly at 1.
    const float from = value * (1 - s);
    SlideAxis::span(*handle, direction, from, from + s);
}

bool Scrollbar::onBeginDrag(PointerEventData&) { return isInteractable(); }

bool Scrollbar::onDrag(PointerEventData& data) {
    if (!isInteractable()) return false;
    const GameObject* track = gameObject();
    if (RectTransform* h = handleRect.get(); h && h->gameObject()->parent()) track = h->gameObject()->parent();
    const Rect r = UiTree::screenRect(*track);
    const int axis = SlideAxis::axis(direction);
    const float free = (axis == 0 ? r.width : r.height) * (1 - std::clamp(size, 0.0f, 1.0f));
    // A handle filling the track has nowhere to go, and dividing by free would fail; the negated
    // test also catches NaN.
    if (!(free > 0)) return true;
    float d = (axis == 0 ? data.delta.x : data.delta.y) / free;
    if (SlideAxis::reversed(direction)) d = -d;
    setValue(value + d);
    return true;
}

bool Scrollbar::onEndDrag(PointerEventData&) { return true; }

bool Scrollbar::onMove(MoveDirection move) {
    const int sign = SlideAxis::stepSign(direction, move);
    if (sign == 0 || !isInteractable()) return Selectable::onMove(move);
    setValue(value + static_cast<float>(sign) * 0.1f);
    return true;
}

} // namespace engine
