#pragma once
// A dial of the turning-pieces design: it rests on one of `states`
// positions (`currentID`), `stepDegrees` apart about z; `finalID` is its
// solution. A safe dial has 8 states of -45 degrees, a disc 6 of -60.

#include "engine/core/Behaviour.h"

namespace game {

class TurningDial : public engine::Behaviour {
public:
    int currentID = 0;
    int finalID = 0;
    int states = 8;
    float stepDegrees = -45.0f;

    // The next state, after the last the first.
    void Advance() { currentID = currentID + 1 >= states || currentID < 0 ? 0 : currentID + 1; }
    bool isOnPlace() const { return currentID == finalID; }
    float TargetAngle() const { return static_cast<float>(currentID) * stepDegrees; }
};

} // namespace game
