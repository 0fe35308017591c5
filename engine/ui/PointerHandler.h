#pragma once
// A component that takes pointer events from the event system mixes this in.
// Each call returns true when the component handles that kind of event: the
// event system sends an event to the first object, from the hit object up
// through its parents, that has a component returning true, and to every
// such component on that object.

#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool onPointerEnter(PointerEventData&) { return false; }
    virtual bool onPointerExit(PointerEventData&) { return false; }
    virtual bool onPointerDown(PointerEventData&) { return false; }
    virtual bool onPointerUp(PointerEventData&) { return false; }
    virtual bool onPointerClick(PointerEventData&) { return false; }
    virtual bool onBeginDrag(PointerEventData&) { return false; }
    virtual bool onDrag(PointerEventData&) { return false; }
    virtual bool onEndDrag(PointerEventData&) { return false; }
    virtual bool onScroll(PointerEventData&) { return false; }

    // Whether this component would take a click now, asked without sending
    // one: a press and release over different objects click only when no
    // object between them and their common parent would. Components that
    // never take clicks return false.
    virtual bool handlesPointerClick() const { return true; }
    // Whether this component takes begin-drag, drag and end-drag events.
    virtual bool handlesDrag() const { return false; }
    // Whether this component only follows the pointer's enter and exit and
    // takes no press: an object whose handlers all say so is not a UI target.
    virtual bool hoverOnly() const { return false; }
};

} // namespace engine
