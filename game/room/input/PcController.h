#pragma once
// The polling mouse front end. The left button gives press, hold and
// release at the mouse position; a press and a release within one frame
// are both sent. The wheel zooms toward the mouse on the plain gameplay
// screen (not with the mouse in the right-hand 12 % of the screen, nor
// while a draggable is held), smoothed over frames; the first frame
// without a wheel turn ends the zoom the wheel started. Releasing the
// right button drops the pan sample.

#include "game/room/input/Controller.h"

namespace game {

class PcController : public Controller {
public:
    // Wheel axis units per notch of the mouse's scroll.
    float wheelAxisPerNotch = 0.1f;

    void start() override;
    void PanMove() override;
    void ForceRelease() override;

    bool MousePressed() const { return mousePressed_; }

protected:
    void poll(const engine::InputSystem& input, InputManager* hub) override;
    void standDown() override;

private:
    void wheel(const engine::InputSystem& input, InputManager* hub);
    void press(engine::Vec3 position, InputManager* hub);
    void release(engine::Vec3 position, InputManager* hub);
    void endZoom(InputManager* hub);

    bool mousePressed_ = false;
    bool zooming_ = false;
};

} // namespace game
