#pragma once
// A place on the conveyor; `posId` is its index in the conveyor's list.

#include "engine/core/Behaviour.h"

namespace game {

class ConveyorSpot : public engine::Behaviour {
public:
    int posId = 0;
};

} // namespace game
