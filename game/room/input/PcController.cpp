/*
 * Turns the mouse state read in poll into press, hold, release and zoom calls on the hub. Two
 * flags carry state between frames: mousePressed_ pairs each release with an earlier press, and
 * zooming_ remembers a zoom that the wheel began. ForceRelease and standDown end these early,
 * after which a button still held sends no more holds and its later release is dropped.
 */
#include "game/room/input/PcController.h"

#include "engine/log/Log.h"
#include "engine/input/InputSystem.h"
#include "game/room/input/InputManager.h"

#include <cmath>

namespace game {

void PcController::start() {
    // A NaN or infinite factor would make the axis nonzero even with the wheel at rest, so a zoom
    // would not end.
    if (!std::isfinite(wheelAxisPerNotch)) {
        engine::Log::warning("PcController", "wheelAxisPerNotch is not a number; using 0.1");
        wheelAxisPerNotch = 0.1f;
    }
}

void PcController::poll(const engine::InputSystem& input, InputManager* hub) {
    wheel(input, hub);

    const engine::Mouse& mouse = input.mouse();
    const engine::Vec3 position = at(mouse.position());
    const engine::ButtonState& left = mouse.left();
    if (left.downThisFrame() && left.upThisFrame()) {
        // Both edges in one frame leave their order open, and the final state settles it: still
        // held means up then down, otherwise it was a quick click.
        if (left.held()) { // released, then pressed again
            release(position, hub);
            press(position, hub);
        } else {
            press(position, hub);
            release(position, hub);
        }
    } else if (left.downThisFrame()) {
        press(position, hub);
    } else if (left.upThisFrame()) {
        release(position, hub);
    } else if (left.held() && mousePressed_ && hub) {
        hub->Holding(position);
    }

    if (mouse.right().upThisFrame()) clearPanSample();
}

// The wheel drives the hub's smoothed zoom, as the right stick does: the
// hub checks where and when a zoom may start.
void PcController::wheel(const engine::InputSystem& input, InputManager* hub) {
    const float axis = input.mouse().scroll().y * wheelAxisPerNotch;
    if (axis == 0) {
        if (zooming_) endZoom(hub);
        return;
    }
    if (!hub) return;
    if (zooming_) {
        hub->OnZoom({0, axis});
        return;
    }
    hub->ZoomStarted({0, axis});
    // The hub may refuse the start, so its own flag is copied; after a refusal the next wheel turn
    // tries ZoomStarted again.
    zooming_ = InputManager::isZooming;
}

void PcController::endZoom(InputManager* hub) {
    zooming_ = false;
    if (hub) hub->ZoomEnd();
}

void PcController::press(engine::Vec3 position, InputManager* hub) {
    mousePressed_ = true;
    clearPanSample();
    if (hub) hub->Pressed(position, false);
}

void PcController::release(engine::Vec3 position, InputManager* hub) {
    if (!mousePressed_) return;
    mousePressed_ = false;
    clearPanSample();
    if (hub) hub->Relesed(position);
}

void PcController::ForceRelease() {
    if (!mousePressed_) return;
    mousePressed_ = false;
    clearPanSample();
    if (InputManager* h = hub()) h->ForceRelease();
}

void PcController::standDown() {
    ForceRelease();
    if (zooming_) endZoom(hub());
}

void PcController::PanMove() {
    const engine::InputSystem* input = engine::InputSystem::current();
    if (!input) return;
    const bool oneFinger = input->touchCount() == 1 && !input->touch(0).ended();
    const bool mayStart = oneFinger || input->mouse().left().held();
    panTo(input->mouse().position(), mayStart);
}

} // namespace game
