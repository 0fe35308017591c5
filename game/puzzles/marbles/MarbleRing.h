#pragma once
// A ring of the marble rings, on an object with a 2D collider: the radius of
// its circle in its own local units. The marbles on it are its children.

#include "engine/core/Behaviour.h"

namespace game {

class MarbleRing : public engine::Behaviour {
public:
    float radius = 2.55f;
};

} // namespace game
