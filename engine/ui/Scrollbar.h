#pragma once
// A scroll bar's value (0..1) and its change event; a ScrollRect keeps it
// in step with its content. handleRect (a child of the track) is placed
// along `direction` covering `size` of the track at the value. Dragging
// the handle or track moves the value with the pointer; moves along the
// direction step it by a tenth.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideAxis.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable {
public:
    float value = 1;
    float size = 0.2f; // 0..1 of the track
    SlideDirection direction = SlideDirection::LeftToRight;
    Handle<RectTransform> handleRect;
    Event<float> onValueChanged;

    void setValue(float v); // clamped; raises onValueChanged when it changes

    void update() override;
    bool onBeginDrag(PointerEventData&) override;
    bool handlesDrag() const override { return true; }
    bool onDrag(PointerEventData&) override;
    bool onEndDrag(PointerEventData&) override;
    bool onMove(MoveDirection direction) override;

private:
    void place();
};

} // namespace engine
