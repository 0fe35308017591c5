/*
 * Adds the same angle to y and z each frame, scaled by frame time to keep the speed independent of
 * frame rate.
 */
#include "game/ui/presentation/ConstantRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void ConstantRotation::update() {
    const float step = rotationSpeed * engine::Time::deltaTime();
    const engine::Vec3 e = transform().localEulerAngles();
    transform().setLocalEulerAngles({e.x, e.y + step, e.z + step});
}

} // namespace game
