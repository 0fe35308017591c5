#pragma once
// An icon on a disc of Room J5 (on the icon's collider): `iconID` is the
// picture; icons of two discs that meet must show the same one.

#include "engine/core/Behaviour.h"

namespace game {

class Room_J5_DiscTrigger : public engine::Behaviour {
public:
    int iconID = 0;
};

} // namespace game
