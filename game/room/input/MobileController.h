#pragma once
// The polling touch front end. One finger gives press (its first frame),
// hold (each later frame) and release (its last frame, or the frame after
// the last finger went when the touch was cancelled). Two fingers pinch:
// the zoom starts at their midpoint and each frame zooms by the change of
// their distance (the first frame by 0). A pinch whose first finger is over
// a collider on layer 9 does not zoom that frame. Once a finger of a pinch
// lifts, nothing starts until every finger is up; then the zoom ends.
// Holds and releases only follow a press this front end sent.

#include "engine/input/Touch.h"
#include "game/room/input/Controller.h"

namespace game {

class MobileController : public Controller {
public:
    void PanMove() override;
    void ForceRelease() override;

    bool IsZooming() const { return isZooming_; }
    bool FingerPressed() const { return fingerPressed_; }

protected:
    void poll(const engine::InputSystem& input, InputManager* hub) override;
    void standDown() override;

private:

    void oneFinger(const engine::InputSystem& input, InputManager* hub);
    void pinch(const engine::InputSystem& input, InputManager* hub);

    engine::Touch touch_1;
    engine::Touch touch_2;
    bool isZooming_ = false;
    bool zoomStoped_ = false;
    float distance_ = 0;
    bool fingerPressed_ = false;
    engine::Vec3 tempPosition_;
};

} // namespace game
