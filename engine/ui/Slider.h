#pragma once
// A value between minValue and maxValue (whole numbers only when asked),
// set by pressing or dragging along the track (the handle's parent rect, or
// the fill's, or this rect) and by moves along its direction, one step
// each (1 for whole numbers, else a tenth of the range). fillRect spans the
// track from the start to the value; handleRect sits at the value. A change
// raises onValueChanged, then runs onValueChangedCalls; setValueWithoutNotify
// changes it silently.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/PersistentCall.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideAxis.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    SlideDirection direction = SlideDirection::LeftToRight;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Event<float> onValueChanged;
    PersistentCallList onValueChangedCalls; // from data

    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float n);
    float stepSize() const;

    void onEnable() override;
    void update() override;
    bool onPointerDown(PointerEventData&) override;
    bool onBeginDrag(PointerEventData&) override;
    bool handlesDrag() const override { return true; }
    bool onDrag(PointerEventData&) override;
    bool onEndDrag(PointerEventData&) override;
    bool onMove(MoveDirection direction) override;

private:
    float clamped(float v) const;
    void setFromPointer(Vec2 screen);
    void place();
    bool set(float v, bool notify);
};

} // namespace engine
