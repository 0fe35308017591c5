#pragma once
// The therapy device: holds on the knob turn it (Room_I2_TherapyKnob), a
// release after a press on the switch flips it, and every release of the
// device, whatever was pressed, finishes it once `donjiPrekidac` has both
// wheels on position. A skip finishes and turns nothing. A knob without its
// needle, wheels or switch, or a needle range that is empty, is reported at
// wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/roomI/Room_I2_TherapyKnob.h"

#include <string>

namespace game {

class Room_I2_TherapyDeviceMinigame : public OnceFinishedController {
public:
    Room_I2_TherapyDeviceMinigame() { actualMiniGameID = "Room_I2_TherapyDeviceMinigame"; }

    engine::Handle<Room_I2_TherapyKnob> donjiPrekidac; // the knob whose wheels decide

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    std::string Unsolvable() const override;

private:
    engine::Handle<Room_I2_TherapySwitch> prekidacGore_;
    engine::Handle<Room_I2_TherapyKnob> prekidacDole_;
};

} // namespace game
