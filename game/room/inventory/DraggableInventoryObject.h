#pragma once
// Lets an inventory entry be pulled out of the bar into the room;
// `fromAssetBarScale` is the dragged room object's scale.

#include "engine/core/Behaviour.h"

namespace game {

class DraggableInventoryObject : public engine::Behaviour {
public:
    float fromAssetBarScale = 1.0f;
};

} // namespace game
