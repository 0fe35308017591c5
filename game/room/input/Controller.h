#pragma once
// Base of the two polling front ends (MobileController, PcController). They
// read the touchscreen or the mouse each frame and drive the hub with press,
// hold, release and zoom, as NewInputController does with actions.
//
// A polling front end only drives the hub while input is on
// (NewInputController::inputEnabled) and while no enabled NewInputController
// is in the scene; otherwise every press would reach the hub twice. When it
// stops driving, or is disabled, it ends its own held press (never a click)
// and its gesture, and sends nothing more until a new press begins.
// Pausing or resuming the application ends a held press too.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {
class InputSystem;
}

namespace game {

class InputManager;

class Controller : public engine::Behaviour {
public:
    // Moves the camera by the pointer's world movement since the last pan
    // sample; the first call of a drag only takes the sample.
    virtual void PanMove() {}
    // Ends a press this front end sent, without a click.
    virtual void ForceRelease() {}

    void update() final;
    void onDisable() override;
    void onApplicationPause(bool paused) override;

    // True while this front end may send to the hub.
    bool Drives() const;

protected:
    // One frame of device reading; the hub may be null.
    virtual void poll(const engine::InputSystem& input, InputManager* hub) = 0;
    // Ends whatever this front end has under way at the hub.
    virtual void standDown() = 0;

    static InputManager* hub();
    static engine::Vec3 at(engine::Vec2 p) { return {p.x, p.y, 0}; }

    // Pan sample handling shared by both front ends: `screen` goes through
    // the hub's static camera at the room's depth. With no sample, one is
    // taken only when `mayStart`.
    void panTo(engine::Vec2 screen, bool mayStart);
    void clearPanSample() { hasPanSample_ = false; }
    bool hasPanSample() const { return hasPanSample_; }

private:
    bool hasPanSample_ = false;
    engine::Vec3 panSample_;
    bool toldIdle_ = false;
};

} // namespace game
