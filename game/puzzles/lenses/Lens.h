#pragma once
// A lens of the lens row (with a collider): it shows state `currentID` (0 to
// 5) as a turn of its local z by 60 degrees a state; `finalID` is its target.

#include "engine/core/Behaviour.h"

namespace game {

class Lens : public engine::Behaviour {
public:
    static constexpr int kStates = 6;
    static constexpr float kStepDegrees = 60.0f;

    int currentID = 0;
    int finalID = 0;

    bool isOnPlace() const { return currentID == finalID; }
};

} // namespace game
