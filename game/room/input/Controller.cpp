/*
 * Decides each frame whether a polling front end may read the device, and either polls or stands
 * down. It also turns pointer positions into camera movement for the derived front ends, by way of
 * the hub.
 */
#include "game/room/input/Controller.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/room/input/InputManager.h"
#include "game/room/input/NewInputController.h"

namespace game {

namespace {

// A disabled or inactive NewInputController does not count, so polling can take over from it.
bool actionFrontEndRuns() {
    NewInputController* front = NewInputController::instance.get();
    return front && front->enabled() && front->gameObject()->activeInHierarchy();
}

} // namespace

InputManager* Controller::hub() { return InputManager::instance.get(); }

bool Controller::Drives() const { return NewInputController::inputEnabled && !actionFrontEndRuns(); }

void Controller::update() {
    const engine::InputSystem* input = engine::InputSystem::current();
    if (!input) return;
    if (!Drives()) {
        // Warns once per object, and only when the other front end is the cause, not when input is
        // merely switched off.
        if (actionFrontEndRuns() && !toldIdle_) {
            toldIdle_ = true;
            engine::Log::warning(gameObject()->name(),
                                 "NewInputController drives the room; this front end stays idle");
        }
        // Runs on every frame without driving, so standDown must bear being called repeatedly.
        standDown();
        return;
    }
    poll(*input, hub());
}

void Controller::onDisable() { standDown(); }

void Controller::onApplicationPause(bool) { ForceRelease(); }

void Controller::panTo(engine::Vec2 screen, bool mayStart) {
    InputManager* h = hub();
    if (!h) return;
    engine::Camera* main = InputManager::mainCam.get();
    engine::Camera* cam = h->staticCamera ? h->staticCamera.get() : main;
    if (!cam) return;
    // The distance from the main camera to the room's plane: levelZ 0 with the camera at z -10
    // gives 10.
    const float depth = h->levelZ - (main ? main->transform().position().z : 0.0f);
    const engine::Vec3 point = cam->screenToWorldPoint({screen.x, screen.y, depth});
    if (!hasPanSample_) {
        if (!mayStart) return;
        hasPanSample_ = true;
        panSample_ = point;
        return;
    }
    const engine::Vec3 delta = point - panSample_;
    h->MoveCameraBy({delta.x, delta.y, 0});
    // The sample moves on each time, so every call sends only the movement since the last one.
    panSample_ = point;
}

} // namespace game
