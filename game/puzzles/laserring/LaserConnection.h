#pragma once
// A pair of places that a beam of the laser ring must join, either way round.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

struct LaserConnection {
    engine::Handle<engine::GameObject> placeA;
    engine::Handle<engine::GameObject> placeB;
};

} // namespace game
