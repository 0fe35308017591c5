#pragma once
// A ring of the ring tower and its number ("id" in data). On a peg the
// rings stand in rising order of number from the bottom, so the largest is
// the top ring.

#include "engine/core/Behaviour.h"

namespace game {

class Room_I5_TowerRing : public engine::Behaviour {
public:
    int number = 0; // "id" in data
};

} // namespace game
