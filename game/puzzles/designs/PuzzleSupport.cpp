/*
 * Gathers the stateless helpers of the puzzle designs. The angle functions build on wrap360:
 * zAngle and shorterTurn pass through it, and angleLerp applies shorterTurn to each axis. The
 * reports all go through report, which puts the object's path in front.
 */
#include "game/puzzles/designs/PuzzleSupport.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Easing.h"
#include "game/level/reactions/ReactionController.h"
#include "game/room/camera/CameraMoveController.h"

#include <algorithm>
#include <cmath>

namespace game::puzzle {

std::string objectPath(const engine::GameObject* object) {
    if (!object) return "?";
    std::string path = object->name();
    // Each parent is put in front of the path so far, which leaves the topmost one first.
    for (const engine::GameObject* p = object->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

void report(std::string_view tag, const engine::GameObject* object, const std::string& what) {
    engine::Log::error(tag, objectPath(object) + ": " + what);
}

void reportUnsolvable(std::string_view tag, const engine::GameObject* object, const std::string& why) {
    if (!why.empty()) report(tag, object, "cannot be solved, only skipped: " + why);
}

void fire(const std::string& id, CompletionType type) {
    if (id.empty()) return;
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction(id, type);
}

int checkedEase(int easeType, std::string_view tag, const engine::GameObject* object) {
    // `Count` itself is refused, being one past the last curve.
    if (easeType >= 0 && easeType < engine::Easing::Count) return easeType;
    report(tag, object, "easing " + std::to_string(easeType) + " is no curve; linear is used");
    return static_cast<int>(engine::Ease::Linear);
}

engine::Vec3 screenToWorld(engine::Vec2 screen) {
    engine::Camera* camera = nullptr;
    if (const CameraMoveController* move = CameraMoveController::instance.get()) camera = move->mainCam.get();
    if (!camera) camera = engine::Camera::main();
    if (!camera) return {screen.x, screen.y, 0.0f};
    return camera->screenToWorldPoint({screen.x, screen.y, 0.0f});
}

float wrap360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative such as -0.000001 becomes exactly 360 when 360 is added in float, so it is
    // turned into 0 to keep the range half open.
    return a >= 360.0f ? 0.0f : a;
}

float zAngle(const engine::GameObject& object) {
    // Rounding comes before the wrap: 359.99998 rounds to 360 and then wraps to 0, where the other
    // order could return 360.
    return wrap360(std::round(object.transform().eulerAngles().z * 1e4f) / 1e4f);
}

float shorterTurn(float from, float to) {
    const float d = wrap360(to - from);
    // From 350 to 10 gives 20, and from 10 to 350 gives 340, hence -20. A half turn is +180 in
    // both directions.
    return d > 180.0f ? d - 360.0f : d;
}

engine::Vec3 angleLerp(engine::Vec3 from, engine::Vec3 to, float t) {
    const float f = std::clamp(t, 0.0f, 1.0f);
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return {from.x + shorterTurn(from.x, to.x) * f, from.y + shorterTurn(from.y, to.y) * f,
            from.z + shorterTurn(from.z, to.z) * f};
}

engine::Vec3 lerpClamped(engine::Vec3 a, engine::Vec3 b, float f) {
    const float t = f < 0 ? 0.0f : (f > 1 ? 1.0f : f);
    // At `f` = 1 this is a + (b - a), which float rounding can leave a hair away from `b`.
    return a + (b - a) * t;
}

engine::Vec3 moveTowards(engine::Vec3 from, engine::Vec3 to, float maxStep) {
    const engine::Vec3 left = to - from;
    const float distance = left.length();
    // Returns `to` itself, so arrival can be tested exactly. The second test keeps a zero distance
    // out of the division below when `maxStep` is negative.
    if (distance <= maxStep || distance < 1e-12f) return to;
    return from + left * (std::max(maxStep, 0.0f) / distance);
}

} // namespace game::puzzle
