#pragma once
// A piece of the pyramid: it stands on one of its `customPositions`
// (`currentID`) and steps to the next, after the last back to the first;
// `finalID` is its solution.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

#include <vector>

namespace game {

class SteppingPiece : public engine::Behaviour {
public:
    int currentID = 0;
    int finalID = 0;
    std::vector<engine::Vec3> customPositions;

    void Advance() {
        const int n = static_cast<int>(customPositions.size());
        currentID = currentID + 1 >= n || currentID < 0 ? 0 : currentID + 1;
    }
    bool isOnPlace() const { return currentID == finalID; }
};

} // namespace game
