/*
 * Reports screen, camera, pacing and pointer facts as short texts, without changing anything in
 * the game. Each call reads the engine's current state, so two answers can differ when a frame has
 * run between them. GetScreenPoint and GetObjectAt work in opposite directions, from an object to
 * a pixel and from a pixel to a test id.
 */
#include "game/testing/operations/ScreenOperations.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WindowCursor.h"
#include "engine/util/Format.h"
#include "game/testing/executor/ScreenPosition.h"
#include "game/testing/ids/CorvaneIdRegistry.h"
#include "game/testing/ids/CorvaneTestId.h"
#include "game/testing/resolution/CorvaneObjectResolver.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <string>

namespace game::testing {

MethodResult ScreenOperations::GetScreenSize() {
    return MethodResult::value(std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height()));
}

MethodResult ScreenOperations::GetCameraViewport() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return MethodResult::failure("NO_CAMERA", "no camera is enabled");
    const engine::Rect r = camera->pixelRect();
    // Rounds to the nearest whole pixel, so 239.6 is written as "240"; to_string on the float
    // itself would add decimals.
    const auto px = [](float v) { return std::to_string(std::lround(v)); };
    return MethodResult::value(px(r.x) + "," + px(r.y) + "," + px(r.width) + "," + px(r.height));
}

MethodResult ScreenOperations::GetFrameRate() {
    const engine::FrameLoop* loop = engine::FrameLoop::current();
    if (!loop) return MethodResult::failure("NOT_AVAILABLE", "no frame loop");
    nlohmann::json report = {{"targetFrameRate", loop->targetFrameRate()},
                             {"vSyncCount", loop->vSyncCount()},
                             {"measuredFrameRate", loop->measuredFrameRate()},
                             {"frameCount", engine::Time::frameCount()},
                             {"gameTime", engine::Time::time()}};
    return MethodResult::value(report.dump());
}

MethodResult ScreenOperations::GetScreenPoint(const std::string& objectId) {
    // An empty id skips the registry and ends as NOT_FOUND, like an unknown one.
    engine::GameObject* object = objectId.empty() ? nullptr : CorvaneIdRegistry::findById(objectId);
    if (!object) return MethodResult::failure("NOT_FOUND", "Object not found: " + objectId);
    const engine::Vec2 p = ScreenPosition::touchPoint(*object);
    return MethodResult::value(engine::format("{0:F1},{1:F1}", p.x, p.y));
}

MethodResult ScreenOperations::GetObjectAt(const std::string& point) {
    float x = 0, y = 0;
    // Both numbers must be read: "100,200" gives 2 and passes, "100" gives 1 and is refused. Text
    // after the second number is not looked at.
    if (std::sscanf(point.c_str(), "%f,%f", &x, &y) != 2)
        return MethodResult::failure("INVALID_PARAM", "a screen point is \"x,y\", got '" + point + "'");
    const CorvaneTestId* id = CorvaneObjectResolver::Resolve({x, y});
    // Hitting nothing is a successful answer with an empty text; only an unreadable point is a
    // failure.
    return MethodResult::value(id ? id->testId : "");
}

MethodResult ScreenOperations::GetCursor() {
    const engine::WindowCursor::State& cursor = engine::WindowCursor::state();
    // The hover flag decides first, so an image left in the state is ignored while the pointer is
    // not hovering.
    if (!cursor.hover) return MethodResult::value("arrow");
    return MethodResult::value(cursor.image.empty() ? "hover" : "hover " + cursor.image);
}

} // namespace game::testing
