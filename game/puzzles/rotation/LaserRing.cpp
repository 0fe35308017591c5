/*
 * Switches a laser's light object; without one, SetLight does nothing and LightOn is false.
 */
#include "game/puzzles/rotation/LaserRing.h"

namespace game {

void LaserRing::SetLight(bool on) {
    if (engine::GameObject* light = lightToTurn.get()) light->setActive(on);
}

bool LaserRing::LightOn() const {
    const engine::GameObject* light = lightToTurn.get();
    return light && light->activeSelf();
}

} // namespace game
