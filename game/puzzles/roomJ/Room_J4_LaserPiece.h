#pragma once
// A piece of the Room J4 laser graph: blue or not, standing on node
// `currentPosID`.

#include "engine/core/Behaviour.h"

namespace game {

class Room_J4_LaserPiece : public engine::Behaviour {
public:
    bool blue = true;
    int currentPosID = 0;
};

} // namespace game
