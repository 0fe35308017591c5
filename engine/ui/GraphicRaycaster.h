#pragma once
// The default UI raycaster: every raycastTarget graphic of the root canvases
// whose rect holds the point, whose canvas groups block ray casts and whose
// masks let the point through, front first (canvases by draw order, later
// graphics of a canvas before earlier ones). Canvases drawn into a texture
// are left out; raycastCanvas hits one canvas at a point in its own pixels.

#include "engine/ui/UiRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public UiRaycaster {
public:
    std::vector<UiRaycastResult> raycast(World& world, PointerEventData& data) override;
    static std::vector<UiRaycastResult> raycastCanvas(Canvas& canvas, Vec2 point);
};

} // namespace engine
