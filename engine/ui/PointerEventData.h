#pragma once
// What the event system tells pointer handlers. Positions are screen pixels.

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;        // finger id, or -1 for the mouse and virtual mouse
    Vec2 position;            // now
    Vec2 pressPosition;       // at the press
    Vec2 delta;               // since the last event
    Vec2 scrollDelta;         // mouse wheel this frame; y > 0 is up
    Handle<GameObject> pointerPress;   // the object that took the press
    Handle<GameObject> pointerCurrent; // the front UI object under the pointer now
    bool dragging = false;
    bool used = false;        // a handler may set it; nothing reads it but callers
};

} // namespace engine
