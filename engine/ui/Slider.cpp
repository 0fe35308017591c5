/*
 * Turns presses, drags, moves and direct calls into one stored value, and anchors the fill and
 * handle rects to it. The setters all end in set(), which clamps, stores, places the rects and
 * only then tells listeners. Placement also runs on each update, so a value or range field written
 * directly still shows, though without an event.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::clamped(float v) const {
    // std::clamp needs its low bound first, so a range given as 10 to 0 is sorted here.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

bool Slider::set(float v, bool notify) {
    if (!std::isfinite(v)) {
        Log::warning("UI", "slider: value is not a number; ignored");
        return false;
    }
    v = clamped(v);
    // Compared after clamping, so pushing on past an end already reached raises nothing.
    if (v == value) {
        place();
        return false;
    }
    value = v;
    place();
    if (!notify) return true;
    // A listener may destroy this slider; the handle then tests false and the member call list is
    // left alone.
    Handle<Slider> self(this);
    onValueChanged.raise(value);
    if (self) onValueChangedCalls.invoke();
    return true;
}

void Slider::setValue(float v) { set(v, true); }

void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Signed division also serves a reversed range: value 4 in 10 to 0 gives -6 / -10 = 0.6.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) { setValue(minValue + (maxValue - minValue) * n); }

float Slider::stepSize() const { return wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f; }

void Slider::onEnable() {
    Selectable::onEnable();
    // Writes the field without set(), so enabling raises no change event.
    value = std::isfinite(value) ? clamped(value) : minValue;
    place();
}

void Slider::update() {
    Selectable::update();
    place();
}

void Slider::place() {
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) SlideAxis::span(*fill, direction, 0, n);
    if (RectTransform* handle = handleRect.get()) SlideAxis::span(*handle, direction, n, n);
}

void Slider::setFromPointer(Vec2 screen) {
    const GameObject* track = gameObject();
    if (RectTransform* h = handleRect.get(); h && h->gameObject()->parent()) track = h->gameObject()->parent();
    else if (RectTransform* f = fillRect.get(); f && f->gameObject()->parent()) track = f->gameObject()->parent();
    setNormalizedValue(SlideAxis::fractionAt(UiTree::screenRect(*track), direction, screen));
}

bool Slider::onPointerDown(PointerEventData& data) {
    if (!Selectable::onPointerDown(data)) return false;
    setFromPointer(data.position);
    return true;
}

bool Slider::onBeginDrag(PointerEventData&) { return isInteractable(); }

bool Slider::onDrag(PointerEventData& data) {
    if (!isInteractable()) return false;
    setFromPointer(data.position);
    return true;
}

bool Slider::onEndDrag(PointerEventData&) { return true; }

bool Slider::onMove(MoveDirection move) {
    const int sign = SlideAxis::stepSign(direction, move);
    if (sign == 0 || !isInteractable()) return Selectable::onMove(move);
    setValue(value + static_cast<float>(sign) * stepSize());
    return true;
}

} // namespace engine
