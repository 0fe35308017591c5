/*
 * Turns the touches of each poll into hub calls, with fingerPressed_ marking a press that still
 * owes a release. poll first settles a press whose touch has vanished, then gives the frame to a
 * pinch, to the wait that follows one, or to the single finger. During that wait zoomStoped_ keeps
 * new presses and pinches out until the touch count is back to 0.
 */
#include "game/room/input/MobileController.h"

#include "engine/input/InputSystem.h"
#include "game/room/input/InputManager.h"

namespace game {

using engine::TouchPhase;
using engine::Vec2;

void MobileController::poll(const engine::InputSystem& input, InputManager* hub) {
    const int count = input.touchCount();

    // A cancelled touch ends with no release frame: release once it is gone.
    if (count == 0 && fingerPressed_) {
        fingerPressed_ = false;
        clearPanSample();
        // No touch is left to read here, so the release uses the last position a press or hold
        // stored.
        if (hub) hub->Relesed(tempPosition_);
    }

    const bool mayPinch = count == 2 && hub && hub->IsZoomEnabled() && !zoomStoped_ && !hub->isHoldingSomething();
    if (mayPinch) {
        pinch(input, hub);
        return;
    }
    if (isZooming_ || zoomStoped_) {
        if (count > 0) return;
        // After standDown isZooming_ is already false and the hub has had its ZoomEnded, so this
        // test keeps a second one from being sent.
        const bool wasZooming = isZooming_;
        isZooming_ = false;
        zoomStoped_ = false;
        if (wasZooming && hub) hub->ZoomEnded();
        return;
    }
    if (count == 1) oneFinger(input, hub);
}

void MobileController::oneFinger(const engine::InputSystem& input, InputManager* hub) {
    touch_1 = input.touch(0);
    const engine::Vec3 position = at(touch_1.position);
    switch (touch_1.phase) {
    case TouchPhase::Began:
        fingerPressed_ = true;
        clearPanSample();
        tempPosition_ = position;
        if (hub) hub->Pressed(position, false);
        break;
    case TouchPhase::Ended:
        // After a ForceRelease the finger may still be down; its later frames find the flag
        // cleared and send nothing.
        if (!fingerPressed_) break;
        fingerPressed_ = false;
        clearPanSample();
        if (hub) hub->Relesed(position);
        break;
    default: // moved, stationary, cancelled
        if (!fingerPressed_) break;
        tempPosition_ = position;
        if (hub) hub->Holding(position);
        break;
    }
}

void MobileController::pinch(const engine::InputSystem& input, InputManager* hub) {
    touch_1 = input.touch(0);
    touch_2 = input.touch(1);
    if (hub->IsPinchBlockedAt(touch_1.position)) return;
    const float current = (touch_1.position - touch_2.position).length();
    if (!isZooming_) {
        isZooming_ = true;
        distance_ = current;
        const Vec2 mid = (touch_1.position + touch_2.position) * 0.5f;
        hub->StartZooming(at(mid));
    }
    // Fingers 200 px apart in one frame and 230 in the next zoom by 30; closing to 210 after that
    // gives -20.
    hub->ZoomBy(current - distance_);
    distance_ = current;
    clearPanSample();
    if (touch_1.ended() || touch_2.ended()) zoomStoped_ = true;
}

void MobileController::ForceRelease() {
    if (!fingerPressed_) return;
    fingerPressed_ = false;
    clearPanSample();
    if (InputManager* h = hub()) h->ForceRelease();
}

void MobileController::standDown() {
    ForceRelease();
    if (isZooming_) {
        // The fingers still down start nothing until all are lifted.
        isZooming_ = false;
        zoomStoped_ = true;
        if (InputManager* h = hub()) h->ZoomEnded();
    }
}

void MobileController::PanMove() {
    const engine::InputSystem* input = engine::InputSystem::current();
    const bool oneDown = input && input->touchCount() == 1 && !input->touch(0).ended();
    panTo(touch_1.position, oneDown);
}

} // namespace game
