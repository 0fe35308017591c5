#pragma once
// The patient of room O1: a click on him shows what his speech bubble (on
// the same object) says, content 0 until his wife has been brought to him,
// content 1 from then on. Scene events call both operations.

#include "engine/core/Behaviour.h"

namespace game {

class Room_O1_PatientHelper : public engine::Behaviour {
public:
    bool wifeDrop = false;

    void DropWife() { wifeDrop = true; }
    void ClickPatient();
};

} // namespace game
