#pragma once
// Turns its object by rotationSpeed degrees a second about y and about z.

#include "engine/core/Behaviour.h"

namespace game {

class ConstantRotation : public engine::Behaviour {
public:
    float rotationSpeed = 10;
    void update() override;
};

} // namespace game
