#pragma once
// The default UI raycaster: every raycastTarget graphic of the root canvases
// whose rect holds the point, whose canvas groups block ray casts and whose
// masks let the point through, front first (canvases by draw order, later
// graphics of a canvas before earlier ones).

#include "engine/ui/UiRaycaster.h"

namespace engine {

class GraphicRaycaster : public UiRaycaster {
public:
    std::vector<UiRaycastResult> raycast(World& world, PointerEventData& data) override;
};

} // namespace engine
