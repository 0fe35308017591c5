#pragma once
// A tile of the free-cell board: `currentPosID` is the cell it stands on,
// `finalID` its own cell.

#include "engine/core/Behaviour.h"

namespace game {

class FreeCellTile : public engine::Behaviour {
public:
    int currentPosID = 0;
    int finalID = 0;

    bool isOnPlace() const { return currentPosID == finalID; }
};

} // namespace game
