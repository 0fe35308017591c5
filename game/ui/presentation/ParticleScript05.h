#pragma once
// Turns its object each frame by `speed` degrees a second about each axis.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace game {

class ParticleScript05 : public engine::Behaviour {
public:
    engine::Vec3 speed{};
    void update() override;
};

} // namespace game
