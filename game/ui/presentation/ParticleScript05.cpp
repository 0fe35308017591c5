/*
 * Adds speed times the frame's seconds to the local Euler angles, so the turn rate does not depend
 * on the frame rate.
 */
#include "game/ui/presentation/ParticleScript05.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void ParticleScript05::update() {
    const float dt = engine::Time::deltaTime();
    const engine::Vec3 e = transform().localEulerAngles();
    transform().setLocalEulerAngles({e.x + speed.x * dt, e.y + speed.y * dt, e.z + speed.z * dt});
}

} // namespace game
