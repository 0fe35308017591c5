/*
 * Adds a share of the followed camera's horizontal step to its object each frame, with start
 * taking the first sample so that the first update does not jump.
 */
#include "game/room/camera/ParallaxMove.h"

namespace game {

void ParallaxMove::start() {
    if (const engine::GameObject* cam = cameraTransform.get()) lastPosition = cam->transform().position();
}

void ParallaxMove::update() {
    const engine::GameObject* cam = cameraTransform.get();
    if (!cam) return;
    const engine::Vec3 now = cam->transform().position();
    engine::Vec3 p = gameObject()->transform().position();
    p.x += speedCoefficient * (now.x - lastPosition.x);
    gameObject()->transform().setPosition(p);
    lastPosition = now;
}

} // namespace game
