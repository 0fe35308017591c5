#pragma once
// A slot of a drag-to-slot puzzle: its object carries a collider on one of
// the puzzle's searched layers; a piece whose `finalID` equals `slotId` may land
// on it.

#include "engine/core/Behaviour.h"

namespace game {

class DropSlot : public engine::Behaviour {
public:
    int slotId = 0; // "id" in data
};

} // namespace game
