#pragma once
// A button of the desk: `ID` is its index in the desk's `allButtons`.

#include "engine/core/Behaviour.h"

namespace game {

class Room_S2_DeskButton : public engine::Behaviour {
public:
    int ID = 0;
};

} // namespace game
