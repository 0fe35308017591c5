#pragma once
// What the event system ray casts the pointer through. The default
// (GraphicRaycaster) hits graphics on screen; a test or the test server may
// install another, for example one that maps a point on a textured page to
// the canvas drawn into that page. A raycaster may rewrite data.position
// (the position handlers then see); results are front first.

#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace engine {

class GameObject;
class Graphic;
class World;

struct UiRaycastResult {
    Handle<GameObject> gameObject; // the graphic's object
    Handle<Graphic> graphic;
    int sortingOrder = 0;          // of its canvas
    int depth = 0;                 // draw order inside the canvas; higher is in front
};

class UiRaycaster {
public:
    virtual ~UiRaycaster() = default;
    virtual std::vector<UiRaycastResult> raycast(World& world, PointerEventData& data) = 0;
};

} // namespace engine
