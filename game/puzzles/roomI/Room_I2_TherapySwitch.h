#pragma once
// The therapy device's upper switch: it picks the wheel the needle drives,
// the left one (`levo`, at the start) or the right one (`desno`). Each
// ChangePosition flips it, swaps its two pictures and fires "pieceRelease".

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class Room_I2_TherapySwitch : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> kazaljkaLevo;  // drawn pointing left
    engine::Handle<engine::GameObject> kazaljkaDesno; // drawn pointing right
    bool levo = true;
    bool desno = false;

    void start() override { levo = !changePos_; }
    void ChangePosition();

private:
    bool changePos_ = false;
};

} // namespace game
