#pragma once
// A loose piece of the gears puzzle: `endPos` is the slot point it goes to
// when inserted next, `movedIn` whether it sits in the gear, and
// `numberRotated` the gear steps it has turned with (0 to 7, wrapping).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class GearPiece : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> endPos;
    bool movedIn = false;
    int numberRotated = 0;
};

} // namespace game
