/*
 * Cancels the parent's local z turn: a cog at 90 puts the animal at -90, and without a parent it
 * is set to 0.
 */
#include "game/puzzles/roomN/UprightAnimal.h"

#include "engine/core/GameObject.h"

namespace game {

void UprightAnimal::update() {
    if (activateRotation) KeepUpright();
}

void UprightAnimal::DeActivateRotation() {
    KeepUpright();
    activateRotation = false;
}

void UprightAnimal::KeepUpright() {
    const engine::GameObject* cog = gameObject()->parent();
    const float z = cog ? cog->transform().localEulerAngles().z : 0.0f;
    transform().setLocalEulerAngles({0, 0, -z});
}

} // namespace game
