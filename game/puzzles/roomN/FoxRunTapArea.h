#pragma once
// Marks the fox runner's tap area (an object with a 2D collider): a press on
// it makes the fox jump.

#include "engine/core/Behaviour.h"

namespace game {

class FoxRunTapArea : public engine::Behaviour {};

} // namespace game
