/*
 * Fits the camera's viewport at start and again when the screen size differs from the recorded
 * one; fit records the size even when the object has no camera.
 */
#include "game/ui/presentation/FixIphoneXCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

engine::Rect FixIphoneXCamera::ViewportFor(float width, float height) {
    const float aspect = height > 0 ? width / height : 1.0f;
    if (aspect < kNarrowest) {
        // A square screen gives s = 0.752: the view starts at y 0.124, with equal bars above and
        // below.
        const float s = aspect / kNarrowest;
        return {0, (1 - s) / 2, 1, s};
    }
    if (aspect > kWidest) {
        // Aspect 3 gives s = 1.242, so the view is 0.805 wide and starts at x 0.097.
        const float s = aspect / kWidest;
        return {(1 - 1 / s) / 2, 0, 1 / s, 1};
    }
    return {0, 0, 1, 1};
}

namespace {
engine::Vec2 screenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}
} // namespace

void FixIphoneXCamera::start() { fit(screenSize()); }

void FixIphoneXCamera::update() {
    const engine::Vec2 size = screenSize();
    if (size.x == lastResolution.x && size.y == lastResolution.y) return;
    fit(size);
}

void FixIphoneXCamera::fit(engine::Vec2 size) {
    lastResolution = size;
    if (auto* camera = gameObject()->getComponent<engine::Camera>()) camera->rect = ViewportFor(size.x, size.y);
}

} // namespace game
