#include "game/testing/operations/ScreenOperations.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <cmath>

#include <string>

namespace game::testing {

MethodResult ScreenOperations::GetScreenSize() {
    return MethodResult::value(std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height()));
}

MethodResult ScreenOperations::GetCameraViewport() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return MethodResult::failure("NO_CAMERA", "no camera is enabled");
    const engine::Rect r = camera->pixelRect();
    const auto px = [](float v) { return std::to_string(std::lround(v)); };
    return MethodResult::value(px(r.x) + "," + px(r.y) + "," + px(r.width) + "," + px(r.height));
}

} // namespace game::testing
