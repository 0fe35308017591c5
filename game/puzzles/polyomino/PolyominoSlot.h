#pragma once
// One cell of the polyomino board, on an object with a 2D collider on a
// layer of the board's `slotMask`: `occupiedBy` is the piece covering it.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class PolyominoPiece;

class PolyominoSlot : public engine::Behaviour {
public:
    engine::Handle<PolyominoPiece> occupiedBy;

    bool IsOccupied() const { return occupiedBy.get() != nullptr; }
};

} // namespace game
