#pragma once
// On a drop target: where a DroppableObject entering it puts it in its list
// of targets (0: tested first). Past the end of the list means last.

#include "engine/core/Component.h"

namespace game {

class DropSpotPriority : public engine::Component {
public:
    int priority = 0;
};

} // namespace game
