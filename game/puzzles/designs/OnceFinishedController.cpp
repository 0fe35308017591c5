#include "game/puzzles/designs/OnceFinishedController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/level/minigame/MinigameController.h"
#include "game/room/camera/CameraMoveController.h"

namespace game {

void OnceFinishedController::awake() {
    if (std::string why = Unsolvable(); !why.empty())
        engine::Log::error(actualMiniGameID, PathOf(gameObject()) + ": cannot be solved, only skipped: " + why);
}

void OnceFinishedController::update() {
    if (!pending_) return;
    MinigameController* hub = MinigameController::instance.get();
    if (hub && hub->IsControllerOfCurrent(this)) Finish();
}

void OnceFinishedController::Finish() {
    if (finished_) return;
    MinigameController* hub = MinigameController::instance.get();
    if (!hub) {
        engine::Log::error(actualMiniGameID, "solved without a mini-game hub; the room is not told");
        pending_ = true;
        return;
    }
    if (!hub->IsControllerOfCurrent(this)) {
        pending_ = true; // the hub would drop this finish; told when it opens
        return;
    }
    finished_ = true;
    pending_ = false;
    OnFinish();
    engine::Log::info(actualMiniGameID, "Finished!");
    hub->Finish();
}

std::string OnceFinishedController::PathOf(const engine::GameObject* o) {
    std::string path;
    for (; o; o = o->parent()) path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

engine::Vec2 OnceFinishedController::ScreenToWorld(engine::Vec2 screen) {
    CameraMoveController* mover = CameraMoveController::instance.get();
    engine::Camera* camera = mover ? mover->mainCam.get() : nullptr;
    if (mover && !camera) camera = engine::Camera::main();
    if (!camera) return screen;
    engine::Vec3 w = camera->screenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

} // namespace game
