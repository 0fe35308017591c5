#pragma once
// A plug (`main` set) or a socket of the headphone cable; `ID` is the pair's
// number, an index into the controller's `allSlots`.

#include "engine/core/Behaviour.h"

namespace game {

class Room_S2_HeadphoneCable : public engine::Behaviour {
public:
    bool main = false;
    int ID = 0;
};

} // namespace game
