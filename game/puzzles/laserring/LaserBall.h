#pragma once
// A ball of the laser ring (a marker: its collider and sprite are on the
// same object).

#include "engine/core/Behaviour.h"

namespace game {

class LaserBall : public engine::Behaviour {};

} // namespace game
