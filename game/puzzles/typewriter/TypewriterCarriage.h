#pragma once
// The typewriter's carriage needle (on its collider): `ID` is the letter
// slot it points at, 0 to 4, set each time it settles.

#include "engine/core/Behaviour.h"

namespace game {

class TypewriterCarriage : public engine::Behaviour {
public:
    int ID = 0;
};

} // namespace game
