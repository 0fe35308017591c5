#pragma once
// Put on the collider object of each finished line of the star map: the
// `ID`s of the two stars it joins, as drawn (from, to).

#include "engine/core/Behaviour.h"

namespace game {

class StarLine : public engine::Behaviour {
public:
    int connectionX = 0;
    int connectionY = 0;
};

} // namespace game
