#pragma once
// Plays the particle system on its object now and then: first after a
// delay drawn from playRate, then at an interval drawn once more.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace game {

class RandomParticleLoopPlayer : public engine::Behaviour {
public:
    engine::Vec2 playRate{12, 30};
    void start() override;
    void Play();
};

} // namespace game
