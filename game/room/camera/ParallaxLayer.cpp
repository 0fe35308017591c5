/*
 * Places a layer from the camera's current size and position each frame, after the regular
 * updates, without accumulating anything.
 */
#include "game/room/camera/ParallaxLayer.h"

#include "engine/core/GameObject.h"

namespace game {

void ParallaxLayer::start() {
    if (!camera) camera = engine::Camera::main();
    // Follow divides by this size, so a zero or negative one leaves the default in place.
    if (const engine::Camera* cam = camera.get(); cam && cam->orthographicSize > 0) referenceSize = cam->orthographicSize;
}

void ParallaxLayer::lateUpdate() {
    if (const engine::Camera* cam = camera.get()) Follow(cam->orthographicSize, cam->transform().position());
}

void ParallaxLayer::Follow(float cameraSize, engine::Vec3 cameraPosition) {
    const float n = 1 + sizeParallax * (cameraSize / referenceSize - 1);
    engine::Transform& t = gameObject()->transform();
    t.setLocalScale({n, n, t.localScale().z});
    const engine::Vec3 p = t.position();
    // With sizeParallax and xParallax at 0.2 and the camera at half its reference size, n is 0.9
    // and x is 0.28 of the camera's; at full size it is 0.2.
    t.setPosition({cameraPosition.x * (1 - n + xParallax * n), cameraPosition.y * (1 - n + yParallax * n), p.z});
}

} // namespace game
